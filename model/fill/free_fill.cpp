/*
 * Searches for a filled crossword by alternating two steps: black cells are laid on a copy of the
 * grid, then a short complete fill is tried on that layout. FreeFiller::Run drives the search,
 * Layout holds the cells and answers questions about runs, neighbours and connection, and
 * BaseLayout makes the starting point that each new layout is copied from. One random engine feeds
 * both the choice of cells and the seed of each attempt, so the order of the draws is part of the
 * result. Beside the search stand the rule check that BaseLayout relies on, a filter of conflicts,
 * a suggested budget and a word score table.
 */
#include "model/fill/free_fill.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

#include "model/grid/program.h"
#include "model/vocabulary/vocabulary_block.h"
#include "model/vocabulary/word_scores.h"

namespace crossword {
namespace {

using Clock = std::chrono::steady_clock;

bool IsLetter(char ch) { return ch >= 'A' && ch <= 'Z'; }

// A grid being laid out: the cells one string, row after row.
class Layout {
 public:
  // The rows must all be as long as the first: they are joined into one string and a cell is found
  // as row * cols_ + column, so an uneven row would shift every cell after it.
  Layout(const FillRows& rows, bool symmetric)
      : rows_(static_cast<int>(rows.size())),
        cols_(rows.empty() ? 0 : static_cast<int>(rows.front().size())),
        symmetric_(symmetric) {
    for (const auto& row : rows) {
      cells_ += row;
    }
  }

  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  int Size() const { return rows_ * cols_; }
  bool Black(int cell) const { return cells_[cell] == '*'; }
  // Coordinates outside the grid count as not white, so callers can probe the neighbours of border
  // cells without a check of their own.
  bool White(int c, int r) const { return c >= 0 && r >= 0 && c < cols_ && r < rows_ && !Black(r * cols_ + c); }
  char At(int cell) const { return cells_[cell]; }
  // A half turn reverses the row-after-row order. In a 5x5 grid cell 3 (row 0, column 3) maps to
  // 21 (row 4, column 1), and the centre, 12, maps to itself.
  int Mirror(int cell) const { return Size() - 1 - cell; }
  int BlackCount() const { return static_cast<int>(std::count(cells_.begin(), cells_.end(), '*')); }

  FillRows ToRows() const {
    FillRows rows;
    for (int r = 0; r < rows_; ++r) {
      rows.push_back(cells_.substr(static_cast<std::size_t>(r) * cols_, cols_));
    }
    return rows;
  }

  // Length of the run through `cell` across (dir 0) or down (1), and where
  // the cell lies in it; 0 for a black cell.
  std::pair<int, int> Run(int cell, int dir) const {
    if (Black(cell)) {
      return {0, 0};
    }
    const int c = cell % cols_;
    const int r = cell / cols_;
    const int dc = dir == 0 ? 1 : 0;
    const int dr = 1 - dc;
    int before = 0;
    // White is false at the border as well as on a black cell, which ends both walks. In the row
    // "..*...." the cell at column 4 has one white before it and two after, giving {4, 1}.
    while (White(c - dc * (before + 1), r - dr * (before + 1))) {
      ++before;
    }
    int after = 0;
    while (White(c + dc * (after + 1), r + dr * (after + 1))) {
      ++after;
    }
    return {before + after + 1, before};
  }

  // The cells `cell` turns black with: itself and, in symmetry, its mirror.
  std::vector<int> Group(int cell) const {
    std::vector<int> group{cell};
    // The centre cell of an odd-sized grid is its own mirror and must be listed once, or it would
    // count as two black cells against the budget.
    if (symmetric_ && Mirror(cell) != cell) {
      group.push_back(Mirror(cell));
    }
    return group;
  }

  // Whether the group of `cell` may turn black: every cell of it empty and
  // white, and afterwards no 2x2 black block, no lone white cell and the
  // white cells still connected.
  bool CanBlacken(int cell) {
    const std::vector<int> group = Group(cell);
    for (int g : group) {
      if (cells_[g] != '.') {
        return false;
      }
    }
    // The group is blackened on trial so that the checks below see the final state of both cells
    // together; two mirrored cells can break a rule that neither breaks alone.
    for (int g : group) {
      cells_[g] = '*';
    }
    bool ok = true;
    for (int g : group) {
      const int c = g % cols_;
      const int r = g / cols_;
      // Only the four 2x2 squares that contain the new black cell can have become black; their top
      // left corners lie at offsets -1 and 0.
      for (int dr = -1; dr <= 0 && ok; ++dr) {
        for (int dc = -1; dc <= 0 && ok; ++dc) {
          if (BlackSquare(c + dc, r + dr)) {
            ok = false;
          }
        }
      }
      // Likewise only a direct neighbour of a new black cell can have lost its last white
      // neighbour.
      for (const auto& [nc, nr] : {std::pair{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}}) {
        if (ok && White(nc, nr) && Lone(nc, nr)) {
          ok = false;
        }
      }
    }
    if (ok) {
      // The flood fill visits the whole grid, so it runs last and only when the cheap local checks
      // have passed.
      ok = Connected();
    }
    // Restoring '.' is exact because the first loop refused any group holding a letter or a black
    // cell.
    for (int g : group) {
      cells_[g] = '.';
    }
    return ok;
  }

  // Does no checking: CanBlacken must have accepted the cell first, or letters may be overwritten.
  void Blacken(int cell) {
    for (int g : Group(cell)) {
      cells_[g] = '*';
    }
  }
  // Turns one cell black without its mirror; BaseLayout, the user of this, handles mirrors itself
  // because they may hold letters.
  void SetBlack(int cell) { cells_[cell] = '*'; }

  // (c, r) is the top left corner. The bounds are tested first because White is false outside the
  // grid, and the border would otherwise pass for black cells.
  bool BlackSquare(int c, int r) const {
    return c >= 0 && r >= 0 && c + 1 < cols_ && r + 1 < rows_ && !White(c, r) && !White(c + 1, r) &&
           !White(c, r + 1) && !White(c + 1, r + 1);
  }
  bool Lone(int c, int r) const {
    return !White(c - 1, r) && !White(c + 1, r) && !White(c, r - 1) && !White(c, r + 1);
  }

  // Flood fill from the first white cell, comparing the cells reached with all the white ones. A
  // grid without white cells counts as connected. The buffers are members so that repeated trials
  // reuse their memory.
  bool Connected() {
    const int size = Size();
    int first = -1;
    int whites = 0;
    for (int k = 0; k < size; ++k) {
      if (!Black(k)) {
        ++whites;
        if (first < 0) {
          first = k;
        }
      }
    }
    if (first < 0) {
      return true;
    }
    seen_.assign(size, false);
    stack_.clear();
    stack_.push_back(first);
    seen_[first] = true;
    int reached = 0;
    while (!stack_.empty()) {
      const int k = stack_.back();
      stack_.pop_back();
      ++reached;
      const int c = k % cols_;
      const int r = k / cols_;
      for (const auto& [nc, nr] : {std::pair{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}}) {
        if (White(nc, nr) && !seen_[nr * cols_ + nc]) {
          // Marked when pushed, not when popped, so a cell enters the stack once and `reached`
          // counts it once.
          seen_[nr * cols_ + nc] = true;
          stack_.push_back(nr * cols_ + nc);
        }
      }
    }
    return reached == whites;
  }

 private:
  int rows_;
  int cols_;
  bool symmetric_;
  std::string cells_;
  std::vector<bool> seen_;
  std::vector<int> stack_;
};

class FreeFiller {
 public:
  FreeFiller(const FillIndex& index, const FillRows& rows, const FreeFillOptions& options)
      : index_(index), input_(rows), options_(options), random_(options.fill.seed) {
    // Runs of one or two cells are free; a run some word fits is as hard as
    // it is long; any other run costs far more for each black cell it still
    // needs before every piece of it fits a word.
    std::array<int, MaxRunCost + 1> cuts{};
    for (int n = 0; n <= MaxRunCost; ++n) {
      if (Fits(n)) {
        cuts[n] = 0;
        continue;
      }
      // MaxRunCost is a starting bound no run in the table exceeds. Each cut leaves two shorter
      // pieces whose counts are already known: if lengths 3 to 15 all have words, 16 needs one cut
      // (0 and 15), 31 still one (15 and 15), and 32 two.
      cuts[n] = MaxRunCost;
      for (int at = 0; at < n; ++at) {
        cuts[n] = std::min(cuts[n], 1 + cuts[at] + cuts[n - 1 - at]);
      }
    }
    for (int n = 0; n <= MaxRunCost; ++n) {
      // One missing cut outweighs ordinary length. With words for 3 to 15, a run of 15 costs 225
      // and a run of 16 costs 256 + 1000 = 1256.
      cost_[n] = (n <= 2 ? 0.0 : static_cast<double>(n * n)) + 1000.0 * cuts[n];
    }
  }

  FreeFillResult Run() {
    start_ = Clock::now();
    FreeFillResult result;
    result.rows = input_;
    result.cellCount = input_.empty() ? 0 : static_cast<int>(input_.size() * input_.front().size());
    std::optional<Layout> base = BaseLayout(result.breaks);
    if (!base) {
      return Finish(result);
    }
    // The small addition keeps a product that falls just under a whole number from losing a cell:
    // 0.29 * 100 is slightly less than 29 in floating point.
    const int budget = static_cast<int>(std::floor(options_.blackShare * result.cellCount + 1e-9));
    const int baseBlacks = base->BlackCount();
    if (baseBlacks > budget) {
      result.overBudget = true;
      return Finish(result);
    }
    // Layouts start with few black cells and allow more each time, a step
    // of the ladder each; a layout may grow by repairs up to the next step.
    // After the budget the ladder starts again with new draws and longer
    // attempts.
    std::vector<int> ladder;
    for (double share : {0.0, 0.04, 0.07, 0.09, 0.11, 0.13, 0.15, 0.17}) {
      // Small grids round several shares to the same count, and the test drops the repeats. A
      // 13x13 grid with a budget of 30 gives 0, 6, 11, 15, 18, 21, 25, 28 and then 30.
      const int count = static_cast<int>(share * result.cellCount);
      if (count < budget && (ladder.empty() || count > ladder.back())) {
        ladder.push_back(count);
      }
    }
    ladder.push_back(budget);
    double attemptDecisions = options_.attemptDecisions;
    for (std::size_t step = 0; !Stopped(); step = (step + 1) % ladder.size()) {
      // Step 0 comes round again after a full pass of the ladder. From 1.5 decisions per slot the
      // next rounds get 2.25 and 3.375.
      if (step == 0 && result.layouts > 0) {
        attemptDecisions += attemptDecisions / 2;
      }
      ++result.layouts;
      const int limit = ladder[std::min(step + 1, ladder.size() - 1)];
      Layout layout = *base;
      // Grow gets the whole budget, not `limit`, because cuts that unfillable runs demand may have
      // to go past this step. Failure here only moves on to the next step, with new draws.
      if (!Grow(layout, std::max(baseBlacks, ladder[step]), budget)) {
        continue;
      }
      while (!Stopped()) {
        FillOptions fill = options_.fill;
        // A fresh seed for each attempt, drawn from the engine that also places the black cells;
        // the time limit shrinks to what the whole search has left.
        fill.seed = random_();
        fill.timeLimit = Remaining();
        const FillRows rows = layout.ToRows();
        fill.decisionLimit = std::max<long long>(
            1, std::llround(attemptDecisions * static_cast<double>(FillSlots(rows).size())));
        ++result.attempts;
        const FillResult attempt = CompleteFill(index_, rows, fill);
        if (attempt.outcome == FillOutcome::Filled) {
          result.outcome = FillOutcome::Filled;
          result.rows = attempt.rows;
          result.tierCounts = attempt.tierCounts;
          result.fill = attempt;
          return Finish(result);
        }
        if (attempt.outcome == FillOutcome::Cancelled) {
          cancelled_ = true;
          break;
        }
        // A layout already at its limit, perhaps through forced cuts in Grow, has had its one
        // attempt and is given up. Otherwise the failed slots choose where the next black cells
        // go.
        if (layout.BlackCount() >= limit || !Repair(layout, attempt.hardest, limit)) {
          break;
        }
      }
    }
    return Finish(result);
  }

 private:
  Clock::duration Remaining() const {
    // Clamped at zero so that the tests for equality with zero also hold once the limit has been
    // passed.
    return std::max(Clock::duration::zero(), options_.fill.timeLimit - (Clock::now() - start_));
  }

  bool Stopped() {
    // Cancellation is remembered in cancelled_, so clearing the flag afterwards does not revive
    // the search. Relaxed order is enough because no other data is read on the strength of the
    // flag.
    if (options_.fill.cancel != nullptr && options_.fill.cancel->load(std::memory_order_relaxed)) {
      cancelled_ = true;
    }
    return cancelled_ || Remaining() == Clock::duration::zero();
  }

  // The input with the mirrors of its black cells and black in the empty
  // cells no word can reach; nothing, with what it breaks, when that cannot
  // obey the rules by adding black cells.
  std::optional<Layout> BaseLayout(std::vector<GridRuleBreak>& breaks) {
    if (input_.empty() || input_.front().empty()) {
      return std::nullopt;
    }
    Layout layout(input_, options_.symmetric);
    const int cols = layout.Cols();
    for (int k = 0; k < layout.Size(); ++k) {
      if (layout.Black(k) && options_.symmetric) {
        const int m = layout.Mirror(k);
        // A letter may not be overwritten, so the black cell facing it is reported as a break; an
        // empty mirror simply turns black.
        if (IsLetter(layout.At(m))) {
          breaks.push_back({GridRuleBreak::Kind::Asymmetric, k % cols + 1, k / cols + 1});
        } else {
          layout.SetBlack(m);
        }
      }
    }
    if (!breaks.empty()) {
      return std::nullopt;
    }
    for (int k = 0; k < layout.Size(); ++k) {
      if (!layout.Black(k) && layout.At(k) == '.' && layout.Lone(k % cols, k / cols)) {
        for (int g : layout.Group(k)) {
          // When the mirror of a lone cell holds a letter only this cell turns black, and the rule
          // check below then reports the asymmetry.
          if (layout.At(g) == '.') {
            layout.SetBlack(g);
          }
        }
      }
    }
    for (const GridRuleBreak& rule : FindGridRuleBreaks(layout.ToRows(), options_.symmetric)) {
      // Long runs are left out because Grow can still cut them; only those made of letters alone
      // are hopeless, and LetterRuns finds them.
      if (rule.kind != GridRuleBreak::Kind::LongRun) {
        breaks.push_back(rule);
      }
    }
    // A run of letters alone longer than the limit cannot be cut.
    for (const FillSlot& slot : LetterRuns(layout)) {
      breaks.push_back({GridRuleBreak::Kind::LongRun, slot.col, slot.row});
    }
    if (!breaks.empty()) {
      return std::nullopt;
    }
    return layout;
  }

  // Scans rows for dir 0 and columns for dir 1, counting consecutive letters; an empty or black
  // cell resets the count.
  std::vector<FillSlot> LetterRuns(const Layout& layout) const {
    std::vector<FillSlot> runs;
    for (int dir = 0; dir < 2; ++dir) {
      const int outer = dir == 0 ? layout.Rows() : layout.Cols();
      const int inner = dir == 0 ? layout.Cols() : layout.Rows();
      for (int a = 0; a < outer; ++a) {
        int run = 0;
        for (int b = 0; b < inner; ++b) {
          const int cell = dir == 0 ? a * layout.Cols() + b : b * layout.Cols() + a;
          run = IsLetter(layout.At(cell)) ? run + 1 : 0;
          // Equality reports a run once, however long it gets. With a limit of 15 the sixteenth
          // letter at b = 15 gives s = 0, so the slot starts at 1 in the 1-based coordinates.
          if (run == MaxWhiteRun + 1) {
            const int s = b - MaxWhiteRun;
            runs.push_back(dir == 0 ? FillSlot{s + 1, a + 1, Across, run} : FillSlot{a + 1, s + 1, Down, run});
          }
        }
      }
    }
    return runs;
  }

  // How much easier the runs through `cell` get when it turns black.
  double Gain(const Layout& layout, int cell) const {
    // The cell must be white, since a black one has length 0 and would ask for the cost of a run
    // of -1. With words of every length, blackening the middle of a run of 15 gains 225 - 49 - 49
    // = 127, its end only 225 - 196 = 29.
    double gain = 0;
    for (int dir = 0; dir < 2; ++dir) {
      const auto [length, at] = layout.Run(cell, dir);
      gain += RunCost(length) - RunCost(at) - RunCost(length - 1 - at);
    }
    return gain;
  }
  double RunCost(int length) const { return cost_[std::min(length, MaxRunCost)]; }
  bool Fits(int length) const { return length <= 2 || (length <= MaxWhiteRun && index_.Count(length) > 0); }

  // The group of one of `cells` that helps most, with some chance for the
  // others; false when none may turn black.
  bool BlackenBest(Layout& layout, const std::vector<int>& cells, int budget) {
    std::vector<std::pair<double, int>> ranked;
    for (int cell : cells) {
      if (layout.At(cell) != '.') {
        continue;
      }
      // The mirror of an empty cell is white here, because BaseLayout mirrors the black cells and
      // Blacken keeps them paired. Each gain is taken as if its cell turned black alone, even when
      // both lie in one run.
      const double gain = Gain(layout, cell) +
                          (layout.Group(cell).size() > 1 ? Gain(layout, layout.Mirror(cell)) : 0.0);
      if (gain <= 0) {
        continue;
      }
      const double jitter = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
      // The factor runs from 0.5 up to 1.5, so close candidates change places between layouts,
      // while one with at least three times the gain of another stays ahead of it.
      ranked.emplace_back(gain * (0.5 + jitter), cell);
    }
    std::sort(ranked.begin(), ranked.end(), std::greater<>());
    for (const auto& [weight, cell] : ranked) {
      // Not the end of the search: with one black cell left, a mirrored pair does not fit but the
      // centre cell may.
      if (static_cast<int>(layout.Group(cell).size()) + layout.BlackCount() > budget) {
        continue;
      }
      // The costly rule check is made in ranked order and only until one candidate passes, rather
      // than for every cell.
      if (layout.CanBlacken(cell)) {
        layout.Blacken(cell);
        return true;
      }
    }
    return false;
  }

  // Black cells added until `target`, and beyond it while a run is longer
  // than the limit or no word fits it; false when that overruns `budget`.
  bool Grow(Layout& layout, int target, int budget) {
    std::vector<int> all(layout.Size());
    for (int k = 0; k < layout.Size(); ++k) {
      all[k] = k;
    }
    while (true) {
      // Checked again after each black cell, since a cut can leave a piece of a length that has no
      // words.
      const bool mandatory = HasUnfillableRun(layout);
      if (!mandatory && layout.BlackCount() >= target) {
        return true;
      }
      if (!BlackenBest(layout, all, budget)) {
        // With no cell left to blacken, falling short of the target is acceptable as long as every
        // run can still take a word.
        return !mandatory;
      }
    }
  }

  bool HasUnfillableRun(const Layout& layout) const {
    for (const FillSlot& slot : FillSlots(layout.ToRows())) {
      if (index_.Count(slot.length) == 0) {
        return true;
      }
    }
    for (int k = 0; k < layout.Size(); ++k) {
      // Runs over the limit are measured on the cells themselves; black cells give 0 and pass.
      if (layout.Run(k, 0).first > MaxWhiteRun || layout.Run(k, 1).first > MaxWhiteRun) {
        return true;
      }
    }
    return false;
  }

  // A black cell in each of the slots that failed most, one for every 120
  // cells of the grid, so that a large grid does not spend one attempt per
  // black cell; false when none could go in.
  bool Repair(Layout& layout, const std::vector<FillSlot>& hardest, int budget) {
    // Integer division: a 13x13 grid (169 cells) treats one slot, a 20x20 grid (400 cells) three.
    const std::size_t take = std::min<std::size_t>(hardest.size(), std::max(1, layout.Size() / 120));
    bool placed = false;
    for (std::size_t h = 0; h < take; ++h) {
      const FillSlot& slot = hardest[h];
      std::vector<int> cells;
      for (int k = 0; k < slot.length; ++k) {
        const int c = slot.col - 1 + (slot.dir == Across ? k : 0);
        const int r = slot.row - 1 + (slot.dir == Across ? 0 : k);
        cells.push_back(r * layout.Cols() + c);
      }
      // BlackenBest stands first so that it runs for every slot; the other way round, the first
      // success would skip the rest. The layout changes between slots, and cells already black are
      // passed over.
      placed = BlackenBest(layout, cells, budget) || placed;
    }
    return placed;
  }

  FreeFillResult& Finish(FreeFillResult& result) {
    result.elapsed = Clock::now() - start_;
    // The outcome starts as Impossible and stays so for breaks in the input or an exceeded budget.
    // Otherwise the reason for stopping decides, cancellation before timeout.
    if (result.outcome != FillOutcome::Filled && result.breaks.empty() && !result.overBudget && !input_.empty()) {
      result.outcome = cancelled_ ? FillOutcome::Cancelled
                       : Remaining() == Clock::duration::zero() ? FillOutcome::TimedOut
                                                                : FillOutcome::Impossible;
    }
    result.blackCells = 0;
    result.addedBlackCells = 0;
    for (std::size_t r = 0; r < result.rows.size(); ++r) {
      for (std::size_t c = 0; c < result.rows[r].size(); ++c) {
        if (result.rows[r][c] == '*') {
          ++result.blackCells;
          // The rows have the shape of the input, so cells compare one to one; when nothing was
          // filled they are the input itself and the count is 0.
          result.addedBlackCells += input_[r][c] != '*' ? 1 : 0;
        }
      }
    }
    return result;
  }

  // These three are references to the caller's objects, which must outlive the filler.
  const FillIndex& index_;
  const FillRows& input_;
  const FreeFillOptions& options_;
  std::mt19937_64 random_;
  static constexpr int MaxRunCost = 64;
  std::array<double, MaxRunCost + 1> cost_{};
  Clock::time_point start_;
  bool cancelled_ = false;
};

}  // namespace

std::vector<GridRuleBreak> FindGridRuleBreaks(const FillRows& rows, bool symmetric) {
  std::vector<GridRuleBreak> breaks;
  if (rows.empty() || rows.front().empty()) {
    return breaks;
  }
  Layout layout(rows, symmetric);
  const int cols = layout.Cols();
  const int size = layout.Size();
  for (int k = 0; k < size; ++k) {
    const int c = k % cols;
    const int r = k / cols;
    // A run is examined only at its first cell, where the one before is black or outside, so it is
    // reported once. A cell that starts a long run both ways yields two equal entries.
    if (!layout.White(c - 1, r) && layout.White(c, r) && layout.Run(k, 0).first > MaxWhiteRun) {
      breaks.push_back({GridRuleBreak::Kind::LongRun, c + 1, r + 1});
    }
    if (!layout.White(c, r - 1) && layout.White(c, r) && layout.Run(k, 1).first > MaxWhiteRun) {
      breaks.push_back({GridRuleBreak::Kind::LongRun, c + 1, r + 1});
    }
  }
  for (int k = 0; k < size; ++k) {
    if (!layout.Black(k) && layout.Lone(k % cols, k / cols)) {
      breaks.push_back({GridRuleBreak::Kind::LoneCell, k % cols + 1, k / cols + 1});
    }
  }
  if (!layout.Connected()) {
    // The largest part (the first of equal ones) is the grid; the cells of
    // every other part are apart.
    std::vector<int> part(size, -1);
    std::vector<int> partSize;
    for (int first = 0; first < size; ++first) {
      if (layout.Black(first) || part[first] >= 0) {
        continue;
      }
      const int id = static_cast<int>(partSize.size());
      partSize.push_back(0);
      std::vector<int> stack{first};
      part[first] = id;
      while (!stack.empty()) {
        const int k = stack.back();
        stack.pop_back();
        ++partSize[id];
        const int c = k % cols;
        const int r = k / cols;
        for (const auto& [nc, nr] : {std::pair{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}}) {
          if (layout.White(nc, nr) && part[nr * cols + nc] < 0) {
            part[nr * cols + nc] = id;
            stack.push_back(nr * cols + nc);
          }
        }
      }
    }
    // max_element returns the first of equal sizes. The list cannot be empty, since Connected
    // fails only when there are white cells.
    const int main = static_cast<int>(std::max_element(partSize.begin(), partSize.end()) - partSize.begin());
    for (int k = 0; k < size; ++k) {
      if (!layout.Black(k) && part[k] != main) {
        breaks.push_back({GridRuleBreak::Kind::Disconnected, k % cols + 1, k / cols + 1});
      }
    }
  }
  for (int k = 0; k < size; ++k) {
    if (layout.BlackSquare(k % cols, k / cols)) {
      breaks.push_back({GridRuleBreak::Kind::BlackBlock, k % cols + 1, k / cols + 1});
    }
  }
  if (symmetric) {
    for (int k = 0; k < size; ++k) {
      if (layout.Black(k) && !layout.Black(layout.Mirror(k))) {
        breaks.push_back({GridRuleBreak::Kind::Asymmetric, k % cols + 1, k / cols + 1});
      }
    }
  }
  return breaks;
}

std::vector<FillConflict> FindFreeFillConflicts(const FillIndex& index, const FillRows& rows) {
  std::vector<FillConflict> conflicts = FindFillConflicts(index, rows);
  std::erase_if(conflicts, [&](const FillConflict& conflict) {
    // A slot with an empty cell can be cut by a black one, which may remove these three kinds of
    // conflict; a slot full of letters cannot, and conflicts of other kinds stay in any case.
    return (conflict.kind == FillConflict::Kind::TooLong || conflict.kind == FillConflict::Kind::NoWordFits ||
            conflict.kind == FillConflict::Kind::Repeated) &&
           SlotLetters(rows, conflict.slot).find('.') != std::string::npos;
  });
  return conflicts;
}

double SuggestedBlackShare(const FillRows& rows) {
  std::size_t cells = 0;
  std::size_t blacks = 0;
  for (const std::string& row : rows) {
    cells += row.size();
    blacks += static_cast<std::size_t>(std::count(row.begin(), row.end(), '*'));
  }
  const double share = cells == 0 ? 0.0 : static_cast<double>(blacks) / static_cast<double>(cells);
  // 20 black cells in 100 give 0.26, while an open grid gives 0.06 and is raised to
  // DefaultBlackShare. The result never exceeds one half.
  return std::clamp(share + 0.06, DefaultBlackShare, 0.5);
}

FreeFillResult FreeFill(const FillIndex& index, const FillRows& rows, const FreeFillOptions& options) {
  return FreeFiller(index, rows, options).Run();
}

// Copies each word into a map per length, so the table is a snapshot: later changes to the program
// do not reach it.
FillWordScores::FillWordScores(const Program& program) {
  for (int n = MinWordLength; n <= MaxWordLength; ++n) {
    const VocabBlock block(program, n);
    auto& scores = scores_[n];
    scores.reserve(static_cast<std::size_t>(block.Count()));
    for (int i = 1; i <= block.Count(); ++i) {
      // Words are counted from 1 in the block but from 0 in the score table. emplace keeps the
      // first entry, so a repeated word has the score of its earliest place.
      scores.emplace(std::string(block.Word(i)), WordScore(program.VocabScores, n, i - 1));
    }
  }
}

int FillWordScores::Score(std::string_view word) const {
  const int n = static_cast<int>(word.size());
  // Guards the index into scores_, which has no place for longer words.
  if (n < MinWordLength || n > MaxWordLength) {
    return UnknownWordScore;
  }
  const auto found = scores_[n].find(std::string(word));
  return found == scores_[n].end() ? UnknownWordScore : found->second;
}

double FillWordScores::Average(const FillRows& rows) const {
  const std::vector<FillSlot> slots = FillSlots(rows);
  if (slots.empty()) {
    return 0.0;
  }
  double total = 0;
  for (const FillSlot& slot : slots) {
    // Each slot counts once whatever its length: scores of 80, 70 and 60 average 70.
    total += Score(SlotLetters(rows, slot));
  }
  return total / static_cast<double>(slots.size());
}

}  // namespace crossword
