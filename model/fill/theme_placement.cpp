/*
 * Puts theme words into a grid and has the rest filled around them. For each word in turn, longest
 * first, the placer lists the possible places, scores them and takes the best one that passes its
 * checks; this is repeated over several word orders and the fullest placement is kept. The theme
 * fill alternates such placements with fills until one is filled or cancelled or the time is up.
 * Two modes run through all of it: a model, whose black cells stay put, and a free grid, where
 * placing a word adds them. Definitions are written to the program only afterwards, by a separate
 * call.
 */
#include "model/fill/theme_placement.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <random>

#include "model/base/capacity.h"
#include "model/grid/program.h"

namespace crossword {
namespace {

using Clock = std::chrono::steady_clock;

bool IsLetter(char ch) { return ch >= 'A' && ch <= 'Z'; }

// 0-based column and row of the k-th cell of `slot`.
std::pair<int, int> CellAt(const FillSlot& slot, int k) {
  // Slots count from 1, rows and strings from 0. `k` may also be -1 or the slot's length, which
  // gives the cell just before or after the word; that cell can lie off the grid, so such callers
  // must check it.
  return slot.dir == Across ? std::pair{slot.col - 1 + k, slot.row - 1} : std::pair{slot.col - 1, slot.row - 1 + k};
}

// The slot after a half turn of the grid, where its last cell becomes the first. With 10 columns,
// an across slot at column 2 of length 4 covers 2 to 5; its mirror starts at 10 + 2 - 2 - 4 = 6
// and covers 6 to 9.
FillSlot Mirror(const FillRows& rows, const FillSlot& slot) {
  const int cols = static_cast<int>(rows.front().size());
  const int height = static_cast<int>(rows.size());
  if (slot.dir == Across) {
    return {cols + 2 - slot.col - slot.length, height + 1 - slot.row, Across, slot.length};
  }
  return {cols + 1 - slot.col, height + 2 - slot.row - slot.length, Down, slot.length};
}

// Where the grid has symmetric black cells, a placement keeps to symmetric
// places even unasked.
bool BlacksSymmetric(const FillRows& rows) {
  const int height = static_cast<int>(rows.size());
  for (int r = 0; r < height; ++r) {
    const int cols = static_cast<int>(rows[r].size());
    for (int c = 0; c < cols; ++c) {
      // Needs rows of equal length, since the mirror cell is read with this row's width. A grid
      // without black cells counts as symmetric.
      if ((rows[r][c] == '*') != (rows[height - 1 - r][cols - 1 - c] == '*')) {
        return false;
      }
    }
  }
  return true;
}

// Holds the index and the input grid by reference, so both must outlive it. Placing changes no
// member: the grid in progress is local and the random engine is the caller's, so one placer
// serves several orders.
class Placer {
 public:
  Placer(const FillIndex& index, const FillRows& rows, const ThemeOptions& options)
      : index_(index),
        input_(rows),
        free_(options.freeBlacks),
        symmetric_(options.symmetric || (!options.freeBlacks && BlacksSymmetric(rows))),
        variety_(options.variety) {
    // Breaks the input grid already has are kept, so that a word is not refused later for a fault
    // it did not cause.
    if (free_) {
      inputBreaks_ = FindGridRuleBreaks(rows, symmetric_);
    }
  }

  // The places of `length` letters the grid has before any word goes in.
  bool HasRoom(int length) const {
    // Used only to choose the reason of a miss. It looks at the input grid, so a word whose places
    // were all taken by earlier words is NoCrossing, not TooLong.
    if (free_) {
      return length <= MaxWhiteRun &&
             length <= std::max(static_cast<int>(input_.size()), static_cast<int>(input_.front().size()));
    }
    return !FillRuns(input_, length, length).empty();
  }

  // One placement of `words` (longest first), ties between places broken by
  // `random`.
  ThemePlacement Place(const std::vector<ThemeWord>& words, std::mt19937_64& random) const {
    ThemePlacement placement{input_, {}, {}};
    std::vector<ThemeWord> left = words;
    std::uniform_real_distribution<double> jitter(0.0, variety_);
    while (!left.empty()) {
      // Copied, because the erase below destroys the element.
      const ThemeWord word = left.front();
      left.erase(left.begin());
      const int length = static_cast<int>(word.word.size());
      auto partner = left.end();
      if (symmetric_) {
        // The next word of equal length, to go in the mirror place. The iterator stays valid
        // because `left` is not changed again until a place is chosen.
        partner = std::find_if(left.begin(), left.end(),
                               [&](const ThemeWord& w) { return static_cast<int>(w.word.size()) == length; });
      }
      struct Candidate {
        double score;
        FillRows rows;
        std::vector<ThemePlace> places;
      };
      std::vector<Candidate> candidates;
      for (const FillSlot& slot : Places(placement.rows, length)) {
        auto first = Put(placement.rows, word.word, slot);
        if (!first) {
          continue;
        }
        // All three terms are in cells of distance. The jitter lies between 0 and `variety_`, so
        // it can only reorder places whose scores differ by less than that.
        double score = Spread(slot, placement.placed) + Looseness(*first, slot) + jitter(random);
        std::vector<ThemePlace> places{{word, slot}};
        if (symmetric_) {
          const FillSlot mirror = Mirror(placement.rows, slot);
          // A pair earns the bonus when both words fit, a lone word when its place is its own
          // mirror. Any other place stays a candidate without the bonus, so symmetry is preferred
          // but not required.
          if (partner != left.end() && !(mirror == slot)) {
            // Tried on the grid that already holds the first word, so that the two are checked
            // against each other as well.
            if (auto both = Put(*first, partner->word, mirror)) {
              first = std::move(both);
              places.push_back({*partner, mirror});
              // The pair counts by its weaker side. The mirror's spread is measured to words
              // placed earlier, not to its partner.
              score = std::min(score, Spread(mirror, placement.placed)) + SymmetryBonus;
            }
          } else if (partner == left.end() && mirror == slot) {
            score += SymmetryBonus;
          }
        }
        candidates.push_back({score, std::move(*first), std::move(places)});
      }
      // The costly check last, on the best places first.
      std::stable_sort(candidates.begin(), candidates.end(),
                       [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
      // Stops at the first place that passes, so worse ones are never probed.
      const auto chosen = std::find_if(candidates.begin(), candidates.end(),
                                       [&](const Candidate& candidate) { return Fillable(candidate.rows); });
      // A word without a place is dropped and the rest go on. Its partner is still in `left` and
      // gets its own turn.
      if (chosen == candidates.end()) {
        placement.missed.push_back(
            {word, HasRoom(length) ? ThemeMiss::Reason::NoCrossing : ThemeMiss::Reason::TooLong});
        continue;
      }
      if (chosen->places.size() == 2) {
        left.erase(partner);
      }
      placement.rows = std::move(chosen->rows);
      placement.placed.insert(placement.placed.end(), chosen->places.begin(), chosen->places.end());
    }
    return placement;
  }

 private:
  // Far above any spread in a grid of usual size: in one of 13 by 13 two middles are at most about
  // 17 cells apart.
  static constexpr double SymmetryBonus = 1000;
  // Caps the probe of each candidate, which may run many times for one word.
  static constexpr long long ProbeDecisions = 200;

  std::vector<FillSlot> Places(const FillRows& rows, int length) const {
    // On a model the run must have exactly the word's length, since no black cell can be added to
    // close a longer one.
    if (!free_) {
      return FillRuns(rows, length, length);
    }
    std::vector<FillSlot> places;
    if (length > MaxWhiteRun) {
      return places;
    }
    const int height = static_cast<int>(rows.size());
    const int cols = static_cast<int>(rows.front().size());
    for (int r = 1; r <= height; ++r) {
      for (int c = 1; c <= cols; ++c) {
        // Keeps the last letter inside the grid: with 10 columns, 4 letters can start at columns 1
        // to 7.
        if (c + length - 1 <= cols) {
          places.push_back({c, r, Across, length});
        }
        if (r + length - 1 <= height) {
          places.push_back({c, r, Down, length});
        }
      }
    }
    return places;
  }

  // On a model, a short search sees most letters that no crossing words
  // can take together, in milliseconds.
  bool Fillable(const FillRows& rows) const {
    if (free_) {
      return true;
    }
    FillOptions probe;
    probe.decisionLimit = ProbeDecisions;
    probe.quality = FillQuality::Fast;
    // Only Impossible refuses the place. A probe that runs out of decisions has shown nothing
    // against it, so the place is kept.
    return CompleteFill(index_, rows, probe).outcome != FillOutcome::Impossible;
  }

  // The distance, in cells, from the middle of `slot` to the nearest middle
  // of a placed word; the first word goes nearest the middle of the grid.
  double Spread(const FillSlot& slot, const std::vector<ThemePlace>& placed) const {
    // Halves matter for even lengths: 4 letters from column 2 have their middle at 3.5.
    const auto middle = [](const FillSlot& s) {
      const double half = (s.length - 1) / 2.0;
      return s.dir == Across ? std::pair{s.col + half, static_cast<double>(s.row)}
                             : std::pair{static_cast<double>(s.col), s.row + half};
    };
    const auto [x, y] = middle(slot);
    if (placed.empty()) {
      const double cx = (static_cast<double>(input_.front().size()) + 1) / 2;
      const double cy = (static_cast<double>(input_.size()) + 1) / 2;
      // Negative, so that a higher score still means a better place: 0 is the exact centre. With
      // 13 columns the centre is column 7.
      return -std::hypot(x - cx, y - cy);
    }
    double nearest = std::numeric_limits<double>::infinity();
    for (const ThemePlace& place : placed) {
      const auto [px, py] = middle(place.slot);
      nearest = std::min(nearest, std::hypot(x - px, y - py));
    }
    return nearest;
  }

  // On a model, how freely the slots a word crosses can still be filled:
  // the bits of words left to the tightest of them, so that a place whose
  // crossings keep a thousand words weighs as five cells of spread more than
  // one whose crossings keep one.
  double Looseness(const FillRows& rows, const FillSlot& slot) const {
    if (free_) {
      return 0;
    }
    double tightest = std::numeric_limits<double>::infinity();
    // `rows` already holds the new word, so each crossing slot is measured with the letter it
    // would get.
    for (const FillSlot& other : FillSlots(rows)) {
      if (other.dir == slot.dir || !Crosses(slot, other)) {
        continue;
      }
      const std::string letters = SlotLetters(rows, other);
      // A slot with no open cell has nothing left to fill and says nothing about looseness.
      if (letters.find('.') != std::string::npos) {
        tightest = std::min(tightest, std::log2(1.0 + Matches(letters)));
      }
    }
    // With 1023 words left the value is log2(1024) / 2 = 5, with one word 0.5. A place without
    // open crossings gets 5 as well, as if its crossings were very free.
    return std::isfinite(tightest) ? tightest / 2 : 5.0;
  }

  // The slots must have different directions; the caller skips parallel ones first. They cross
  // when the down slot's column lies in the across slot's span and the across slot's row in the
  // down slot's.
  static bool Crosses(const FillSlot& a, const FillSlot& b) {
    const FillSlot& across = a.dir == Across ? a : b;
    const FillSlot& down = a.dir == Across ? b : a;
    return down.col >= across.col && down.col < across.col + across.length && across.row >= down.row &&
           across.row < down.row + down.length;
  }

  // Words of the index that `letters` ("." open) allow.
  int Matches(const std::string& letters) const {
    const int n = static_cast<int>(letters.size());
    const int words64 = index_.Words64(n);
    int count = 0;
    for (int k = 0; k < words64; ++k) {
      // Each bit stands for one word of length `n`; every fixed letter clears the words that lack
      // it at that position, and the loop stops once none is left.
      std::uint64_t fits = ~std::uint64_t{0};
      for (int p = 0; p < n && fits != 0; ++p) {
        if (IsLetter(letters[p])) {
          fits &= index_.Bits(n, p, letters[p] - 'A')[k];
        }
      }
      count += std::popcount(fits);
    }
    // A pattern with no letters leaves all bits set, also those past the last word: 70 words in
    // two blocks would count as 128. The cap brings that back to 70.
    return std::min(count, index_.Count(n));
  }

  // `rows` with `word` in `slot`, or nothing when it does not go there.
  std::optional<FillRows> Put(const FillRows& rows, const std::string& word, const FillSlot& slot) const {
    const int height = static_cast<int>(rows.size());
    const int cols = static_cast<int>(rows.front().size());
    // Outside the grid reads as black, so the neighbour test below needs no edge cases.
    const auto at = [&](int c, int r) { return c < 0 || r < 0 || c >= cols || r >= height ? '*' : rows[r][c]; };
    FillRows out = rows;
    for (int k = 0; k < slot.length; ++k) {
      const auto [c, r] = CellAt(slot, k);
      const char cell = rows[r][c];
      if (cell == '*' || (IsLetter(cell) && cell != word[k])) {
        return std::nullopt;
      }
      // Side by side, two words would make every cell between them a
      // two-letter run of their own letters.
      const int dc = slot.dir == Across ? 0 : 1;
      const int dr = slot.dir == Across ? 1 : 0;
      // Only open cells are tested: where the word shares a letter, the neighbours on either side
      // may belong to the word it crosses.
      if (free_ && cell == '.' && (IsLetter(at(c - dc, r - dr)) || IsLetter(at(c + dc, r + dr)))) {
        return std::nullopt;
      }
      out[r][c] = word[k];
    }
    if (free_) {
      const auto [fc, fr] = CellAt(slot, -1);
      const auto [lc, lr] = CellAt(slot, slot.length);
      for (const auto& [c, r] : {std::pair{fc, fr}, std::pair{lc, lr}}) {
        // The edge of the grid closes the word by itself.
        if (c < 0 || r < 0 || c >= cols || r >= height) {
          continue;
        }
        if (IsLetter(rows[r][c]) || (symmetric_ && IsLetter(rows[height - 1 - r][cols - 1 - c]))) {
          return std::nullopt;
        }
        out[r][c] = '*';
        if (symmetric_) {
          out[height - 1 - r][cols - 1 - c] = '*';
        }
      }
      // Run length is let pass because the free fill can still add black cells that split a long
      // run. Any other break refuses the place unless the input grid had it already.
      for (const GridRuleBreak& rule : FindGridRuleBreaks(out, symmetric_)) {
        if (rule.kind != GridRuleBreak::Kind::LongRun &&
            std::find(inputBreaks_.begin(), inputBreaks_.end(), rule) == inputBreaks_.end()) {
          return std::nullopt;
        }
      }
      return out;
    }
    if (!FindFillConflicts(index_, out).empty()) {
      return std::nullopt;
    }
    return out;
  }

  const FillIndex& index_;
  const FillRows& input_;
  const bool free_;
  const bool symmetric_;
  const double variety_;
  // Filled only for a free grid; a model never reads it.
  std::vector<GridRuleBreak> inputBreaks_;
};

constexpr int PlacementOrders = 6;

}  // namespace

ThemePlacement PlaceTheme(const FillIndex& index, const FillRows& rows, const std::vector<ThemeWord>& words,
                          const ThemeOptions& options) {
  // The placer reads the first row without a test, so an empty grid must stop here; every word is
  // then reported as TooLong.
  if (rows.empty() || rows.front().empty()) {
    ThemePlacement none{rows, {}, {}};
    for (const ThemeWord& word : words) {
      none.missed.push_back({word, ThemeMiss::Reason::TooLong});
    }
    return none;
  }
  const Placer placer(index, rows, options);
  std::vector<ThemeWord> ordered = words;
  // Placing expects the longest first. The stable sort keeps words of equal length in list order
  // for the first try.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const ThemeWord& a, const ThemeWord& b) { return a.word.size() > b.word.size(); });
  // One engine serves both the jitter and the shuffles, so each order continues the same sequence
  // and a seed repeats the whole result.
  std::mt19937_64 random(options.seed);
  std::optional<ThemePlacement> best;
  for (int order = 0; order < PlacementOrders; ++order) {
    ThemePlacement placement = placer.Place(ordered, random);
    // Strictly more words are needed to replace the best, so among equals the earliest order wins.
    if (!best || placement.placed.size() > best->placed.size()) {
      best = std::move(placement);
    }
    if (best->missed.empty()) {
      break;
    }
    // Another order among words of one length, longest still first.
    std::shuffle(ordered.begin(), ordered.end(), random);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ThemeWord& a, const ThemeWord& b) { return a.word.size() > b.word.size(); });
  }
  // The misses in the order of the list.
  std::vector<ThemeMiss> missed;
  for (const ThemeWord& word : words) {
    const auto miss = std::find_if(best->missed.begin(), best->missed.end(),
                                   [&](const ThemeMiss& m) { return m.word == word; });
    if (miss != best->missed.end()) {
      missed.push_back(*miss);
    }
  }
  best->missed = std::move(missed);
  return std::move(*best);
}

std::string ThemeSummary(const ThemePlacement& placement, int listed) {
  return "Parole a tema: " + std::to_string(placement.placed.size()) + " di " + std::to_string(listed) +
         " sistemate";
}

std::string DescribeThemeMiss(const ThemeMiss& miss) {
  return miss.word.word + (miss.reason == ThemeMiss::Reason::TooLong
                               ? " (troppo lunga per ogni spazio dello schema)"
                               : " (in ogni spazio della sua lunghezza le lettere che incrocia non coincidono)");
}

ThemeFillResult ThemeFill(const FillIndex& index, const FillRows& rows, const std::vector<ThemeWord>& words,
                          const ThemeFillOptions& options) {
  const auto start = Clock::now();
  const auto deadline = start + options.fill.timeLimit;
  // A placement that leaves no fill soon is not worth the whole time: a
  // third of it for the first, a sixth for each later one.
  const auto share = [&](int attempt) {
    // With a limit of 30 s the first fill gets 10 s and each later one 5 s. With 1.2 s the third
    // would be 400 ms, so the floor of 500 ms applies.
    return std::max<Clock::duration>(options.fill.timeLimit / (attempt == 0 ? 3 : 6), std::chrono::milliseconds(500));
  };
  ThemeFillResult result;
  std::size_t target = 0;
  for (int attempt = 0; Clock::now() < deadline; ++attempt) {
    // Each new try strays farther from the placement a setter would choose
    // first.
    ThemeOptions placing{options.fill.seed + static_cast<std::uint64_t>(attempt), options.freeBlacks,
                         options.symmetric, 0.5 + 2.0 * attempt};
    // With a seed of 7, the tries use seeds 7, 8, 9 and varieties 0.5, 2.5, 4.5.
    ThemePlacement placement = PlaceTheme(index, rows, words, placing);
    ++result.placements;
    // The first placement sets the number of words to keep. A later one with fewer is skipped
    // without a fill, though it still counts in `placements`.
    if (attempt == 0) {
      target = placement.placed.size();
    } else if (placement.placed.size() < target) {
      continue;
    }
    result.placement = std::move(placement);
    FillOptions fill = options.fill;
    fill.seed = options.fill.seed + static_cast<std::uint64_t>(attempt);
    // The share is cut to the time left, since its floor alone could run past the deadline.
    fill.timeLimit = std::min(share(attempt), deadline - Clock::now());
    if (options.freeBlacks) {
      FreeFillOptions free;
      free.fill = fill;
      free.blackShare = options.blackShare;
      free.symmetric = options.symmetric;
      result.freeFill = FreeFill(index, result.placement.rows, free);
      result.outcome = result.freeFill.outcome;
    } else {
      result.fill = CompleteFill(index, result.placement.rows, fill);
      result.outcome = result.fill.outcome;
    }
    if (result.outcome == FillOutcome::Filled || result.outcome == FillOutcome::Cancelled) {
      break;
    }
    // Even Impossible holds only for this placement, as another may still be filled. TimedOut
    // therefore stands unless a later try ends otherwise.
    result.outcome = FillOutcome::TimedOut;
  }
  // Reached with the default outcome when the limit was already used up and no try was made.
  if (result.outcome == FillOutcome::Impossible) {
    result.outcome = FillOutcome::TimedOut;
  }
  result.elapsed = Clock::now() - start;
  return result;
}

void ApplyThemeDefinitions(Program& program, const ThemePlacement& placement) {
  for (const ThemePlace& place : placement.placed) {
    // A word without a definition leaves what the program holds for that slot untouched.
    if (!place.word.definition.empty()) {
      program.Definitions(place.slot.col, place.slot.row, place.slot.dir) = place.word.definition;
    }
  }
}

}  // namespace crossword
