/*
 * Turns the fault found in a refused file into one Chinese sentence. DrawsFaultText picks the
 * sentence by the fault code and splices in the parts of DrawsFaultAt that this sentence needs, so
 * whoever reports a fault must have filled those in. DrawsColumnName puts the header's short names
 * into the announcement's wording, for these sentences and for outside callers. No state is kept
 * between calls.
 */
#include "draws/draws_fault_text.h"

#include <array>

#include "arith/prize_editions.h"
#include "draws/draw_rules.h"

namespace bet {
namespace {

// The digit must be '1' to '9', as it indexes the array directly: '3' gives index 2 and so "三等奖".
// The header's level columns keep to this, ending at c9 and y9.
std::string LevelName(char digit) {
    constexpr std::array<std::string_view, 9> kNumerals{"一", "二", "三", "四", "五",
                                                        "六", "七", "八", "九"};
    return std::string(kNumerals[static_cast<size_t>(digit - '1')]) + "等奖";
}

std::string Draw(DrawNumber number) {
    return "第" + DrawNumberText(number) + "期";
}

// The field and its text as the player wrote it, e.g. "前区第3个号码“3a”".
std::string Quoted(const DrawsFaultAt& fault) {
    return DrawsColumnName(fault.column) + "“" + fault.text + "”";
}

// Meant for the number columns, where the answer is either f1 to f5 or b1 to b2. No other name in
// the header starts with f.
bool IsBasic(std::string_view column) {
    return column.starts_with('f');
}

}  // namespace

std::string DrawsColumnName(std::string_view column) {
    if (column == "draw") {
        return "期号";
    }
    if (column == "date") {
        return "开奖日期";
    }
    if (column == "sales") {
        return "销售额";
    }
    if (column == "pool") {
        return "奖池";
    }
    // The length test keeps longer names out of this branch. The digit is appended as a character,
    // so "f3" becomes "前区第3个号码".
    if (column.size() == 2 && (column[0] == 'f' || column[0] == 'b')) {
        return std::string(IsBasic(column) ? "前区" : "后区") + "第" + column[1] + "个号码";
    }
    // An add-on column is a level column with an a in front: "ay2" is cut to "y2" and gives
    // "追加二等奖单注奖金". One parse thus serves both kinds.
    const bool addOn = column.starts_with('a');
    const std::string_view level = addOn ? column.substr(1) : column;
    if (level.size() == 2 && (level[0] == 'c' || level[0] == 'y')) {
        return std::string(addOn ? "追加" : "") + LevelName(level[1]) +
               (level[0] == 'c' ? "中奖注数" : "单注奖金");
    }
    // A name of no known form comes back unchanged, and an empty one stays empty.
    return std::string(column);
}

std::string DrawsFaultText(const DrawsFaultAt& fault) {
    switch (fault.fault) {
        case DrawsFault::kNone:
            return {};
        case DrawsFault::kTooLong:
            // The size arrives as text in bytes, while the limit is shifted down to whole
            // megabytes: 2 << 20 becomes 2.
            return "文件太大（" + fault.text + "字节），开奖文件不会超过" +
                   std::to_string(kMaxHistoryBytes >> 20) + " MB，请确认选的是开奖文件";
        case DrawsFault::kHeader:
            return "第一行不是开奖文件的表头（draw,date,f1,…），请打开与本页开奖数据同样格式的文件";
        case DrawsFault::kEmpty:
            return "文件中没有开奖";
        case DrawsFault::kFieldCount:
            // The 35 is the number of names in kDrawsCsvHeader, written out by hand, so a change
            // to the header must be repeated here.
            return "这一行有" + fault.text + "项，开奖文件每行应有35项";
        case DrawsFault::kDrawNumber:
            // An empty field gets a request to fill it in, since quoting it would show an empty
            // pair of quotes.
            return fault.text.empty() ? "请填写期号"
                                      : "期号“" + fault.text + "”不是五位期号（如26095）";
        case DrawsFault::kDrawOrder:
            return Draw(fault.number) + "不是新的一期：上一期已是" + Draw(fault.previous);
        case DrawsFault::kDrawGap:
        case DrawsFault::kYearStart: {
            // The expected draw is worked out from the one before: after sequence 95 it is 96 of
            // the same year. Only kYearStart also offers sequence 1 of the following year, as
            // there the year may just as well have ended.
            const DrawNumber next{fault.previous.year, fault.previous.sequence + 1};
            const std::string nextYear = Draw({fault.previous.year + 1, 1});
            return Draw(fault.previous) + "之后应是" + Draw(next) +
                   (fault.fault == DrawsFault::kYearStart ? "或" + nextYear : "") + "，不是" +
                   Draw(fault.number) + "：中间缺了开奖";
        }
        case DrawsFault::kDate:
            return fault.text.empty()
                       ? "请填写开奖日期"
                       : "开奖日期“" + fault.text + "”不是日期（年-月-日，如2026-11-23）";
        case DrawsFault::kDateYear:
            return "开奖日期" + fault.text + "不在" + Draw(fault.number) + "的年份";
        case DrawsFault::kDateOrder:
            return "开奖日期" + fault.text + "不在上一期（" + Draw(fault.previous) + "，" +
                   DrawDateText(fault.previousDate) + "）之后";
        case DrawsFault::kNumberDigits:
            return fault.text.empty() ? "缺" + DrawsColumnName(fault.column)
                                      : Quoted(fault) + "不是两位数字";
        case DrawsFault::kNumberRange:
            return DrawsColumnName(fault.column) + fault.text + "不在01至" +
                   (IsBasic(fault.column) ? "35" : "12") + "之间";
        case DrawsFault::kNumberRepeated:
            // A repeat concerns two fields, so the zone is named with the number instead of a
            // single position.
            return std::string(IsBasic(fault.column) ? "前区" : "后区") + "号码" + fault.text +
                   "重复";
        case DrawsFault::kNumberOrder:
            return std::string(IsBasic(fault.column) ? "前区" : "后区") + "号码须从小到大排列（" +
                   DrawsColumnName(fault.column) + "为" + fault.text + "）";
        case DrawsFault::kAmount:
            return Quoted(fault) + "不是整数（不知道可不填）";
        case DrawsFault::kAmountLimit:
            return Quoted(fault) + "太大，没有一期开奖有这么多";
        case DrawsFault::kBeyondRules: {
            // The rules in force are looked up by the row's draw number, so this fault needs
            // `number` set as well as `column`.
            const PrizeEdition& edition = EditionTable(EditionAt(fault.number));
            return Draw(fault.number) + "按" + std::string(edition.name) + "年版规则没有" +
                   DrawsColumnName(fault.column) + "，请不填";
        }
        case DrawsFault::kKnownDraw:
            return Draw(fault.number) + "的日期或号码与本页已有的开奖不同";
    }
    // Reached only by a value outside the enumerators, as each of them returns above. Without a
    // default label, a compiler that warns about switches can point out a new fault that has no
    // sentence.
    return {};
}

}  // namespace bet
