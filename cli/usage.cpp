/*
 * Assembles the help text as one string from fixed prose and two tables: the forms with their
 * arguments, and the prize editions. UsageText streams the synopsis, then a block for each form
 * from Forms(), then the long prose, which is interrupted once to insert the edition list. The two
 * helpers join names and hand back strings; nothing is kept between calls, so the text is built
 * afresh each time. A new form or edition therefore shows up by itself in these two places, while
 * the counts, ranges and limits quoted inside the prose are plain characters that must be kept in
 * step by hand.
 */
#include "cli/usage.h"

#include <iomanip>
#include <sstream>

#include "arith/prize_editions.h"
#include "commands/forms.h"

namespace betcalc {
namespace {

// Joins the field names of form.exchangeOrder with single blanks. This list is separate from
// form.arguments, which UsageText prints on the form's call line, so the two may name the same
// fields in different orders. The entries are pointers and are followed untested, so none may be
// null; an empty list gives an empty string and leaves the line's label with nothing after it.
std::string ReadingOrder(const Form& form) {
    std::string order;
    for (const bet::InputField* field : form.exchangeOrder) {
        // The blank goes before a name, and only once the string holds something, so no blank
        // leads or trails. Names N and M run through as "", "N", "N " and "N M".
        order += order.empty() ? "" : " ";
        order += field->name;
    }
    return order;
}

// Gives one line of text per edition, in the order of bet::kEditions, which is also the order in
// which a refused --rules lists the names. Every line brings its own line break, the last one too,
// because the prose that follows in UsageText opens directly with the next option. With no
// editions the result is empty and that option follows the --rules line.
std::string EditionList() {
    std::string list;
    for (const bet::PrizeEdition& edition : bet::kEditions) {
        // The leading blanks indent the names beneath the --rules description printed just before.
        // Name and first draw go through std::string because the + of a string takes no
        // string_view in C++20, whereas += does.
        list += "                     " + std::string(edition.name) + "  from draw " +
                std::string(edition.firstDraw) + "\n";
    }
    return list;
}

}  // namespace

// Has no failure result of its own: the caller gets the finished text, line break at the end
// included, and decides where it goes. The parts must be streamed in reading order, since the
// stream only appends. The loop over the forms has to stay between the heading "Forms:" and the
// prose that speaks of "the range shown" and of "the ranges above".
std::string UsageText() {
    // The padded columns below depend on a stream, as setw and left act on one. It is local, so
    // their settings end with the call.
    std::ostringstream text;
    // Neighbouring literals are joined into one at compile time, without a break between them, so
    // each printed line needs its own \n. Where a source line ends without one, as after "ticket
    // TICKET ", the printed line runs on into the next literal; the blank before the closing quote
    // is then the one that separates the words. The last literal ends in a break so that the first
    // form starts on a line of its own.
    text << "usage: betcalc [--json] [--classes] [RULES] FORM ARGUMENTS...\n"
            "       betcalc [--json] [--classes] [RULES] ticket TICKET [DRAW]\n"
            "       betcalc [--json] [RULES] outcomes ticket TICKET\n"
            "       betcalc [--json] [RULES] outcomes wheel POOL --guarantee P:T\n"
            "       betcalc [--json] [RULES] outcomes FORM BET...\n"
            "       betcalc [--json] draw [DRAW_NUMBER]\n"
            "       betcalc [--json] [--classes] [--addon] [--multiple K] ticket TICKET "
            "DRAW_NUMBER\n"
            "       betcalc [--json] [--addon] [--multiple K] history TICKET [--from DRAW_NUMBER]\n"
            "               [--to DRAW_NUMBER]\n"
            "       betcalc [--json] stats [--from DRAW_NUMBER] [--to DRAW_NUMBER] [--chart]\n"
            "       betcalc [--json] pick COUNT [--include NUMBERS] [--exclude NUMBERS]\n"
            "               [--shape N+M]\n"
            "       betcalc [--json] [RULES] wheel POOL --guarantee P:T\n"
            "       betcalc --help\n"
            "\n"
            "Works out a Super Lotto combined bet as the calculator windows do: the single bets,\n"
            "the cost and the prize of the outcome (of each winning outcome for compound).\n"
            "\n"
            "Forms:\n";
    // Each form yields a call line, one line per argument and its reading order. The names, ranges
    // and meanings come from the tables, so a changed field range is shown here without an edit.
    // The later prose repeats some of this by hand, such as "compound N M" and "rear N T" under
    // outcomes, and does not follow the tables.
    for (const Form& form : Forms()) {
        text << "  " << form.name;
        // The arguments are gone through twice because all names belong on the call line before
        // any of them is explained. The blank is put before each name, which keeps a form without
        // arguments free of a trailing one.
        for (const Argument& argument : form.arguments) {
            text << ' ' << argument.field->name;
        }
        text << '\n';
        for (const Argument& argument : form.arguments) {
            // The range is put together as one string since a width applies just to the next item
            // written. Streamed as three items, the minimum alone would be padded: 5 to 35 would
            // print as "5      -35" instead of "5-35   ".
            const std::string range =
                std::to_string(argument.field->min) + '-' + std::to_string(argument.field->max);
            // std::left stays set on the stream, while setw has to be given again for each column.
            // After six blanks a name fills 5 characters and a range 7, so the meanings start
            // after 18 characters. Longer text is not cut: a name of 5 characters or a range of 7
            // would touch the next column, so the widths have to grow with the tables.
            text << "      " << std::left << std::setw(5) << argument.field->name << std::setw(7)
                 << range << argument.meaning << '\n';
        }
        // This order matters to a user with several bad arguments: as the prose below says, the
        // first one refused in it ends the run, whatever the order in which they were typed.
        text << "      read in the window's order: " << ReadingOrder(form) << '\n';
    }
    // Several figures in this prose follow from the game's sizes, 5 of 35 and 2 of 12. The
    // 21425712 draws are 324632 choices of the front five times 66 of the back two. A fair front
    // number averages 18, so five sum to 90, and their mean span is 36*4/6 = 24. The chi-square
    // factors are (35-1)/(35-5) = 34/30 and (12-1)/(12-2) = 11/10. A change of the sizes would
    // have to reach all of these.
    text
        << "\nThe mixed bet always has one rear banker (RB = 1); it is not an argument.\n"
           "\n"
           "Each argument is read as its window box is: plain decimal digits, optionally between\n"
           "blanks, within the range shown. The first argument refused in the window's order ends\n"
           "the run. Unlike the compound window, which puts counts outside their ranges back to\n"
           "5 and 2, betcalc refuses them like any other argument.\n"
           "\n"
           "Checking a real ticket:\n"
           "  ticket TICKET [DRAW]\n"
           "      TICKET  the numbers as players write them: basic numbers, \"+\", special\n"
           "              numbers; a zone's bankers before \"|\", its drags after it, e.g.\n"
           "              \"01 02 | 03 04 05 06 07 + 01 | 02 03\" or\n"
           "              \"03 08 15 22 27 31 + 04 09\"\n"
           "      DRAW    the draw's 5 + 2 numbers, e.g. \"03 15 22 28 33 + 05 12\"\n"
           "      Numbers are separated by blanks or commas, with or without leading zeros;\n"
           "      full-width digits, \"＋\", \"｜\", the ideographic space, \"、\" and \"，\" read "
           "as\n"
           "      the plain ones. The ticket's bankers decide its form: none compound, basic\n"
           "      ones front, one special rear, both mixed. It is priced by that form's rules,\n"
           "      also beyond the ranges above (e.g. 4 bankers and 2 drags), with the cap of\n"
           "      10000 single bets.\n"
           "      Keys: ticket and draw (written back in order, two digits each), form, the\n"
           "      form's counts (its arguments, then F B for compound), bet_type, hit_type, bets,\n"
           "      cost, prize (compound: the cell of the draw's outcome F+B, 0 when it wins\n"
           "      nothing; bet_type N+M, hit_type F+B). Without DRAW: ticket, form, the bet's\n"
           "      counts, bet_type, bets, cost. --classes gives the classes of the draw. In\n"
           "      JSON a ticket refused by the game's rules keeps its numbers beside the\n"
           "      message: {\"error\": \"...\", \"ticket\": \"...\"}.\n"
           "      A slip: several bets in TICKET, one per line, lines separated by line breaks\n"
           "      or \";\". Each line is checked alone; the answer is lines (each line's answer\n"
           "      as above; in text keys lines.N.KEY) and the totals bets, cost and with DRAW\n"
           "      prize. The first line that fails decides, its message naming the line\n"
           "      (\"第2行：...\"; in JSON also \"line\": N and that line's \"ticket\").\n"
           "  outcomes ticket TICKET\n"
           "      every outcome of the ticket, as outcomes gives it for the ticket's form and\n"
           "      counts (below), also for a ticket beyond that form's ranges. One line only:\n"
           "      a slip's lines share each draw, so a slip is a usage error here.\n"
           "\n"
           "Random picks:\n"
           "  pick COUNT [--include NUMBERS] [--exclude NUMBERS] [--shape N+M]\n"
           "      COUNT different lines at random, each of N basic and M special numbers (5+2\n"
           "      by default; N 5-35, M 2-12), each holding every included number and none\n"
           "      excluded; NUMBERS in the ticket's zones: \"03 08 + 05\", \"+ 11 12\", or\n"
           "      \"20 21 22\" for basic numbers alone. Every allowed line is equally likely,\n"
           "      from the system's randomness. Keys: picks (the lines), possible (how many\n"
           "      different lines the choice allows), shape, bets, cost. Refused (exit 1) when\n"
           "      COUNT exceeds possible, a number is both included and excluded or given twice,\n"
           "      a zone has more included numbers than the shape holds, or the lines' single\n"
           "      bets exceed 10000.\n"
           "\n"
           "Real draws: betcalc carries every draw from 07001 (data/draws.csv) with its numbers,\n"
           "sales, pool and each level's winners and per-bet amount as announced; --draws FILE\n"
           "reads another file of that form instead, refused as a whole (exit 2, naming the\n"
           "line) when a row is bad. A draw number is five digits (26095) or seven (2026095),\n"
           "written back as five; one the history does not hold exits with 2, naming its last.\n"
           "Each draw is priced under the rules in force on it (the editions' first draws\n"
           "below) and, under 2026, the high-pool amounts when the pool carried into it was\n"
           "800 million yuan or more; so --rules and --pool-high do not apply.\n"
           "  draw [DRAW_NUMBER]\n"
           "      the draw (the latest by default): draw, date, numbers, rules, pool_high, a\n"
           "      table of the levels (winners, yuan per bet, add-on winners and yuan), sales,\n"
           "      pool; \"-\" (JSON null) where the history lacks a field. JSON: {\"draw\",\n"
           "      \"date\", \"basic\", \"special\", \"rules\", \"pool_high\", \"levels\": "
           "[{\"level\",\n"
           "      \"winners\", \"yuan\", \"addon_winners\", \"addon_yuan\"}, ..], \"sales\", "
           "\"pool\"}\n"
           "  ticket TICKET DRAW_NUMBER\n"
           "      the ticket at that draw, its numbers, rules and tier: the keys above with\n"
           "      draw_number, date, rules and pool_high after draw, then wins (per level won:\n"
           "      level, bets times the multiple, yuan per bet, with --addon addon_yuan),\n"
           "      prize_yuan and prize_after_tax: 20 % of the whole is withheld from every\n"
           "      single bet's prize above 10000 yuan (basic and add-on prize each on its own).\n"
           "      A level won whose amount the history lacks is named in unknown_levels in\n"
           "      place of the two prizes (exit status 0). A slip adds prize_yuan and\n"
           "      prize_after_tax to its totals.\n"
           "  history TICKET [--from DRAW_NUMBER] [--to DRAW_NUMBER]\n"
           "      the ticket (or slip) played in every draw of the range, all by default: a\n"
           "      line per winning draw (number, date, hit type, prize in yuan, \"-\" when\n"
           "      unknown), then draws, cost, won (over the wins whose amount is known), net,\n"
           "      winning_draws, best (draw and yuan), a table of how often each level of\n"
           "      each edition was won (draws, bets) and unknown_wins. JSON: the same names,\n"
           "      wins for the lines. A slip's winning draw names its winning lines alone\n"
           "      (第1行 5+2; 第3行 4+2; JSON lines: [{\"line\", \"hit_type\"}, ..]).\n"
           "  stats [--from DRAW_NUMBER] [--to DRAW_NUMBER] [--chart]\n"
           "      what the n draws of the range (all by default) say about their numbers:\n"
           "      per number of each zone count, expected (n*5/35 front, n*2/12 back), gap\n"
           "      (draws after the last that drew it, n if none did) and longest_gap (the\n"
           "      longest run without it, both ends included); chi_square per zone: x2, the\n"
           "      value corrected for drawing without replacement (x2*34/30, x2*11/10), df\n"
           "      and p_value; odd (draws with j odd front numbers, and the share fair draws\n"
           "      give), consecutive (draws with two consecutive front numbers), the means of\n"
           "      the front sum and span against 90 and 24; latest, the last draw held, and\n"
           "      next, the draw after it with its expected day (Mondays, Wednesdays and\n"
           "      Saturdays), rules and pool tier (of the last pool known). --chart adds per\n"
           "      draw each number's draws since it was last drawn (0 where drawn). Fractions\n"
           "      to six significant digits.\n"
           "\n"
           "A wheel (旋转矩阵):\n"
           "  wheel POOL --guarantee P:T\n"
           "      POOL is 6 to 20 basic and 2 to 12 special numbers in the ticket notation;\n"
           "      the answer is the fewest lines of five of the basic numbers, each with all\n"
           "      the special numbers, that the shipped tables hold for the guarantee: if P of\n"
           "      the five drawn basic numbers are in the pool, some line holds T of them\n"
           "      (2 <= T <= P <= 5). Every P of the pool are checked against the lines first\n"
           "      (checked: how many). Then lines, bets, cost, lower_bound, record (null when\n"
           "      the literature gives none), trigger and trigger_fraction (the chance that P\n"
           "      of the drawn numbers are in the pool), guarantees (those the pool allows\n"
           "      within the cap) and slip (the lines for ticket or history). A pool of the\n"
           "      wrong size, a repeated number, bankers or a wheel over the cap exits with 1.\n"
           "  outcomes wheel POOL --guarantee P:T\n"
           "      the outcome table of all the wheel's lines together, as outcomes gives one\n"
           "      (hits: the most basic numbers a line holds and the special numbers drawn),\n"
           "      then levels (the draws in which some single bet wins each level) and the\n"
           "      expected return, which per single bet is that of any bet.\n"
           "\n"
           "Every outcome of a bet:\n"
           "  outcomes FORM BET...\n"
           "      BET     the form's leading arguments that give the bet alone: compound N M,\n"
           "              front D T M, rear N T, mixed FB FD RD (no hits)\n"
           "      One line per outcome that some draw gives: the hits (as hit_type reads them;\n"
           "      compound F+B), the number of the game's 21425712 equally likely draws that\n"
           "      give it, the odds \"1/X\" (one such draw in X) and the prize, as the form's\n"
           "      query gives it for those hits. The best prize comes first (more a, then\n"
           "      more b, more c, more yuan), equal prizes by hits. Then draws, winning_draws\n"
           "      (the draws whose prize is not 0) and winning_odds. In JSON: {\"outcomes\": "
           "[{\"hits\": [..], "
           "\"draws\":\n"
           "      N, \"prize\": \"..\", \"hit_type\": \"..\", \"odds\": \"..\"}, ..], \"draws\": "
           "N,\n"
           "      \"winning_draws\": W, \"winning_odds\": \"..\", \"bets\": N, \"cost\": N}, the "
           "hits\n"
           "      in the order of the form's hit arguments. A bet over the cap or failing its\n"
           "      form's check is refused with the window's message, and a ticket that names\n"
           "      more special numbers than the zone's 12 (rear or mixed with 12 drags) is\n"
           "      refused as no draw could be counted for it; both exit with 1.\n"
           "      From the draw history: expected_yuan, the prize per draw on average (fixed\n"
           "      levels at their amounts, floating levels and their add-on at the median of\n"
           "      the per-bet amounts announced in the last 100 draws of the edition whose\n"
           "      prizes are known, a draw where nobody won a level not counting for it),\n"
           "      return_rate (expected_yuan / cost) and estimated_from, the first and last of\n"
           "      those draws (in JSON {\"first\", \"last\"}); null (\"-\") without an estimate.\n"
           "\n"
           "Options may stand anywhere, before or after the form, each at most once.\n"
           "  --json     print one JSON object instead of key<TAB>value lines: counts and yuan\n"
           "             as numbers, texts (prizes such as a+2b+42200, hit types) as strings,\n"
           "             bytes that are not UTF-8 as U+FFFD. Errors of every kind then go to\n"
           "             stdout as {\"error\": \"...\"}, without the \"betcalc: \" of stderr\n"
           "  --classes  add the single bets of each of the 18 match classes f+b for the outcome\n"
           "             (for ticket only with DRAW):\n"
           "             keys classes.f+b (compound: classes.F+B.f+b per outcome cell F+B); in "
           "JSON\n"
           "             a \"classes\" object keyed by class (compound: by cell, then by class)\n"
           "  --guarantee P:T  the wheel's guarantee 中P保T\n"
           "  --draws FILE  read the draw history from FILE (the form of data/draws.csv)\n"
           "  --help     print this text\n"
           "\n"
           "Rules (they price the cost and the prizes; the default is the windows' 2007 table):\n"
           "  --rules EDITION  the prize table of an edition of the game's rules:\n"
        << EditionList()
        << "  --pool-high      2026 only: the prize pool held 800 million yuan or more before\n"
           "                   the draw, which raises the fixed prizes\n"
           "  --addon          the add-on bet (追加): 3 yuan per single bet instead of 2, and a\n"
           "                   share on top of some levels; a floating prize then reads 1.6a etc.\n"
           "  --multiple K     the bet bought K times (1-99): cost, letter counts and fixed\n"
           "                   totals times K; the cap of 10000 still counts single bets\n"
           "\n"
           "Output keys: compound: bets, cost, then the cells 5+2 ... 0+2; the other forms:\n"
           "bet_type, hit_type, bets, cost, prize.\n"
           "\n"
           "Every message on stderr starts with \"betcalc: \".\n"
           "\n"
           "Exit status: 0 computed; 1 refused by a check of the form or as too many bets (the\n"
           "window's message on stderr), or a slip whose totals are too large to add up (past\n"
           "64 bits); 2 usage error or an argument the window would refuse; 3 the answer could\n"
           "not be written (stdout full or closed).\n"
           "For ticket: 1 a ticket or draw against the game's rules (a number twice, too many\n"
           "bankers, too few numbers, a draw not of 5 + 2 numbers) or too many bets; 2 a text\n"
           "that is no ticket or a number outside its zone.\n";
    // str() gives a string of its own, so the result outlives the local stream. The full-width and
    // Chinese characters leave as the bytes the literals hold, so the encoding the compiler uses
    // for literals is the encoding the caller gets.
    return text.str();
}

}  // namespace betcalc
