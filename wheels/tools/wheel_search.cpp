// wheel_search: finds a small wheel (lines of five out of a pool of v) for a guarantee p:t by
// simulated annealing over a fixed number of lines, minimising the p-subsets that no line meets
// in t numbers (Nurmela and Östergård's method), and lowers the number of lines while it
// succeeds.
//
//   wheel_search V P:T SECONDS SEED OUT [START]
//
// It starts from START (a row of data/wheels.txt) or else from the plain greedy wheel, stops at
// the best size known or the lower bound or when time runs out, and writes OUT, a row of
// data/wheels.txt, whenever it has a smaller wheel.
#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "wheels/pool_lines.h"
#include "wheels/wheel_bounds.h"
#include "wheels/wheel_records.h"

namespace {

using Mask = std::uint32_t;
using Clock = std::chrono::steady_clock;

// Up to 20 pool positions, kept on the stack: the search calls these in its innermost loop.
struct Bits {
    std::array<int, 20> at{};
    int size = 0;
};

Bits BitsOf(Mask m) {
    Bits out;
    for (int i = 0; m != 0; ++i, m >>= 1) {
        if ((m & 1) != 0) {
            out.at[out.size++] = i;
        }
    }
    return out;
}

// Calls f(mask) for every size-k subset of the given bit positions.
template <typename F>
void ForEachSubset(const Bits& bits, int k, F&& f) {
    const int n = bits.size;
    if (k > n || k < 0) {
        return;
    }
    std::array<int, 20> pick{};
    for (int i = 0; i < k; ++i) {
        pick[i] = i;
    }
    while (true) {
        Mask m = 0;
        for (int i = 0; i < k; ++i) {
            m |= Mask{1} << bits.at[pick[i]];
        }
        f(m);
        int i = k - 1;
        while (i >= 0 && pick[i] == n - k + i) {
            --i;
        }
        if (i < 0) {
            return;
        }
        ++pick[i];
        for (int j = i + 1; j < k; ++j) {
            pick[j] = pick[j - 1] + 1;
        }
    }
}

class Cover {
  public:
    Cover(int v, int p, int t) : v_(v), p_(p), t_(t), index_(std::size_t{1} << v, -1) {
        ForEachSubset(BitsOf((Mask{1} << v) - 1), p, [&](Mask m) {
            index_[m] = static_cast<int>(psets_.size());
            psets_.push_back(m);
        });
        count_.assign(psets_.size(), 0);
        where_.assign(psets_.size(), -1);
        for (int i = 0; i < static_cast<int>(psets_.size()); ++i) {
            MarkUncovered(i);
        }
        full_ = (Mask{1} << v) - 1;
    }

    int Uncovered() const { return static_cast<int>(uncovered_.size()); }
    const std::vector<Mask>& Lines() const { return lines_; }
    Mask PSet(int i) const { return psets_[i]; }
    int RandomUncovered(std::mt19937_64& rng) const {
        return uncovered_[std::uniform_int_distribution<int>(0, Uncovered() - 1)(rng)];
    }

    // p-sets not yet covered that the line would cover.
    int Gain(Mask line) const {
        int g = 0;
        ForEachCovered(line, [&](int i) { g += count_[i] == 0 ? 1 : 0; });
        return g;
    }

    // p-sets that only this line covers.
    int Loss(Mask line) const {
        int l = 0;
        ForEachCovered(line, [&](int i) { l += count_[i] == 1 ? 1 : 0; });
        return l;
    }

    void Add(Mask line) {
        lines_.push_back(line);
        ForEachCovered(line, [&](int i) { Increment(i); });
    }

    void Remove(int which) {
        ForEachCovered(lines_[which], [&](int i) { Decrement(i); });
        lines_[which] = lines_.back();
        lines_.pop_back();
    }

    // Change in uncovered p-sets when line `which` trades point x (in it) for y (not in it).
    int SwapDelta(int which, int x, int y) const {
        int d = 0;
        ForEachChanged(lines_[which], x, y, [&](int lost, int won) {
            d += count_[lost] == 1 ? 1 : 0;
            d -= count_[won] == 0 ? 1 : 0;
        });
        return d;
    }

    void Swap(int which, int x, int y) {
        ForEachChanged(lines_[which], x, y, [&](int lost, int won) {
            Decrement(lost);
            Increment(won);
        });
        lines_[which] = (lines_[which] & ~(Mask{1} << x)) | (Mask{1} << y);
    }

  private:
    template <typename F>
    void ForEachCovered(Mask line, F&& f) const {
        const auto in = BitsOf(line);
        const auto out = BitsOf(full_ & ~line);
        for (int j = t_; j <= std::min(p_, 5); ++j) {
            ForEachSubset(in, j, [&](Mask a) {
                ForEachSubset(out, p_ - j, [&](Mask b) { f(index_[a | b]); });
            });
        }
    }

    // The p-sets whose cover by this line changes when x leaves it and y enters: the same t-1
    // other points of the line and p-t points outside both, with x (lost) or with y (won).
    template <typename F>
    void ForEachChanged(Mask line, int x, int y, F&& f) const {
        const Mask bx = Mask{1} << x;
        const Mask by = Mask{1} << y;
        const auto in = BitsOf(line & ~bx);
        const auto out = BitsOf(full_ & ~line & ~by);
        ForEachSubset(in, t_ - 1, [&](Mask a) {
            ForEachSubset(out, p_ - t_, [&](Mask b) { f(index_[a | b | bx], index_[a | b | by]); });
        });
    }

    void MarkUncovered(int i) {
        where_[i] = static_cast<int>(uncovered_.size());
        uncovered_.push_back(i);
    }
    void Increment(int i) {
        if (count_[i]++ == 0) {
            const int at = where_[i];
            uncovered_[at] = uncovered_.back();
            where_[uncovered_[at]] = at;
            uncovered_.pop_back();
            where_[i] = -1;
        }
    }
    void Decrement(int i) {
        if (--count_[i] == 0) {
            MarkUncovered(i);
        }
    }

    int v_;
    int p_;
    int t_;
    Mask full_ = 0;
    std::vector<int> index_;
    std::vector<Mask> psets_;
    std::vector<int> count_;
    std::vector<int> where_;
    std::vector<int> uncovered_;
    std::vector<Mask> lines_;
};

std::vector<Mask> AllLines(int v) {
    std::vector<Mask> out;
    ForEachSubset(BitsOf((Mask{1} << v) - 1), 5, [&](Mask m) { out.push_back(m); });
    return out;
}

// The plain greedy wheel: each time the line that covers most uncovered p-sets, the first such.
std::vector<Mask> Greedy(int v, int p, int t) {
    Cover c(v, p, t);
    const auto candidates = AllLines(v);
    while (c.Uncovered() > 0) {
        Mask best = 0;
        int bestGain = -1;
        for (Mask m : candidates) {
            const int g = c.Gain(m);
            if (g > bestGain) {
                bestGain = g;
                best = m;
            }
        }
        c.Add(best);
    }
    return c.Lines();
}

void Write(const std::string& path, int v, int p, int t, int greedySize,
           const std::vector<Mask>& lines) {
    std::vector<int32_t> ranks;
    for (Mask m : lines) {
        ranks.push_back(bet::LineRank(m));
    }
    std::sort(ranks.begin(), ranks.end());
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp);
        out << v << ' ' << p << ':' << t << ' ' << greedySize << ' ' << ranks.size();
        for (int32_t r : ranks) {
            out << ' ' << r;
        }
        out << '\n';
    }
    std::rename(tmp.c_str(), path.c_str());
}

std::vector<Mask> Read(const std::string& path, int& greedySize) {
    std::ifstream in(path);
    int v = 0, b = 0;
    std::string guarantee;
    in >> v >> guarantee >> greedySize >> b;
    std::vector<Mask> lines;
    for (int i = 0; i < b; ++i) {
        int32_t rank = 0;
        in >> rank;
        lines.push_back(bet::LineOfRank(rank));
    }
    return lines;
}

// One trade that brings line `which` one point closer to the uncovered p-set.
struct Move {
    int which;
    int x;
    int y;
};

Move Propose(const Cover& c, Mask target, int t, std::mt19937_64& rng, std::vector<int>& near) {
    const auto& lines = c.Lines();
    near.clear();
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (std::popcount(lines[i] & target) == t - 1) {
            near.push_back(i);
        }
    }
    const int which =
        near.empty()
            ? std::uniform_int_distribution<int>(0, static_cast<int>(lines.size()) - 1)(rng)
            : near[std::uniform_int_distribution<int>(0, static_cast<int>(near.size()) - 1)(rng)];
    const auto out = BitsOf(lines[which] & ~target);
    const auto in = BitsOf(target & ~lines[which]);
    return {which, out.at[std::uniform_int_distribution<int>(0, out.size - 1)(rng)],
            in.at[std::uniform_int_distribution<int>(0, in.size - 1)(rng)]};
}

// Anneals the lines in c until nothing is uncovered or time runs out; true when it succeeded.
// Cycles of cooling grow longer as the lines get fewer and harder to place, so the length is
// kept from one size to the next.
bool Anneal(Cover& c, int t, std::mt19937_64& rng, Clock::time_point until, long& cycle) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<int> near;
    while (Clock::now() < until) {
        const double start = 0.3 + 0.7 * unit(rng);
        const double factor = std::pow(0.005, 1.0 / static_cast<double>(cycle));
        double temperature = start;
        for (long i = 0; i < cycle; ++i) {
            if (c.Uncovered() == 0) {
                return true;
            }
            if ((i & 1023) == 0 && Clock::now() >= until) {
                return false;
            }
            const Move m = Propose(c, c.PSet(c.RandomUncovered(rng)), t, rng, near);
            const int d = c.SwapDelta(m.which, m.x, m.y);
            if (d <= 0 || unit(rng) < std::exp(-d / temperature)) {
                c.Swap(m.which, m.x, m.y);
            }
            temperature *= factor;
        }
        cycle = std::min(cycle * 3 / 2, 20'000'000L);
    }
    return c.Uncovered() == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::cerr << "usage: wheel_search V P:T SECONDS SEED OUT [START]\n";
        return 2;
    }
    const int v = std::stoi(argv[1]);
    const std::string guarantee = argv[2];
    const int p = guarantee.at(0) - '0';
    const int t = guarantee.at(2) - '0';
    const double seconds = std::stod(argv[3]);
    std::mt19937_64 rng(std::stoull(argv[4]));
    const std::string out = argv[5];
    const auto target = static_cast<std::size_t>(
        bet::BestKnownLines(v, {p, t}).value_or(static_cast<int32_t>(bet::LowerBound(v, {p, t}))));

    int greedySize = 0;
    std::vector<Mask> best;
    if (argc > 6) {
        best = Read(argv[6], greedySize);
    } else {
        best = Greedy(v, p, t);
        greedySize = static_cast<int>(best.size());
    }
    Write(out, v, p, t, greedySize, best);
    std::cerr << v << ' ' << p << ' ' << t << ": start " << best.size() << '\n';

    const auto until =
        Clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000.0));
    Cover c(v, p, t);
    long cycle = 20000;
    for (Mask m : best) {
        c.Add(m);
    }
    while (c.Lines().size() > std::max<std::size_t>(target, 1) && Clock::now() < until) {
        // Drop the line whose loss uncovers least, then anneal the rest back to a wheel.
        int drop = 0;
        int least = -1;
        for (int i = 0; i < static_cast<int>(c.Lines().size()); ++i) {
            const int l = c.Loss(c.Lines()[i]);
            if (least < 0 || l < least) {
                least = l;
                drop = i;
            }
        }
        c.Remove(drop);
        if (!Anneal(c, t, rng, until, cycle)) {
            break;
        }
        best = c.Lines();
        Write(out, v, p, t, greedySize, best);
        std::cerr << v << ' ' << p << ' ' << t << ": " << best.size() << '\n';
    }
    return 0;
}
