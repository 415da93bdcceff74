#include "model/fill/complete_fill.h"

#include <algorithm>
#include <bit>
#include <random>

#include "model/base/capacity.h"

namespace crossword {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::uint32_t AllLetters = (std::uint32_t{1} << AlphabetSize) - 1;
constexpr const char* FreeCellLetters = "AEIO";
// Up to this many candidates, their letters are read word by word.
constexpr int SparseLimit = 256;

bool IsLetter(char ch) { return ch >= 'A' && ch <= 'Z'; }
std::uint32_t LetterBit(char ch) { return std::uint32_t{1} << (ch - 'A'); }

// Cell k (0-based) of a slot, as 0-based column and row.
std::pair<int, int> CellOf(const FillSlot& slot, int k) {
  return slot.dir == Across ? std::pair{slot.col - 1 + k, slot.row - 1}
                            : std::pair{slot.col - 1, slot.row - 1 + k};
}

// True when `bits` (candidates, nonzero words marked in `marks`) and the
// index's set `other` (nonzero words marked in `otherMarks`) share a bit in
// 64-bit words lo..hi-1; only words both mark are read.
bool Intersects(const std::uint64_t* bits, const std::uint64_t* marks, const std::uint64_t* other,
                const std::uint64_t* otherMarks, int lo, int hi) {
  for (int j = lo / 64; j <= (hi - 1) / 64; ++j) {
    for (std::uint64_t both = marks[j] & otherMarks[j]; both != 0; both &= both - 1) {
      const int k = j * 64 + std::countr_zero(both);
      if ((bits[k] & other[k]) != 0) {
        return true;
      }
    }
  }
  return false;
}

int CountBitsPortable(const std::uint64_t* bits, int lo, int hi) {
  int count = 0;
  for (int k = lo; k < hi; ++k) {
    count += std::popcount(bits[k]);
  }
  return count;
}

#if defined(__GNUC__) && defined(__x86_64__)
// The same with the processor's own instruction, where it has one.
__attribute__((target("popcnt"))) int CountBitsPopcnt(const std::uint64_t* bits, int lo, int hi) {
  int count = 0;
  for (int k = lo; k < hi; ++k) {
    count += __builtin_popcountll(bits[k]);
  }
  return count;
}

int CountBits(const std::uint64_t* bits, int lo, int hi) {
  static const bool hasPopcnt = __builtin_cpu_supports("popcnt");
  return hasPopcnt ? CountBitsPopcnt(bits, lo, hi) : CountBitsPortable(bits, lo, hi);
}
#else
int CountBits(const std::uint64_t* bits, int lo, int hi) { return CountBitsPortable(bits, lo, hi); }
#endif

class Filler {
 public:
  Filler(const FillIndex& index, const FillRows& rows, const FillOptions& options)
      : index_(index), rows_(rows), options_(options), random_(options.seed) {
    cols_ = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    slots_ = FillSlots(rows);
    cellSlot_.assign(rows.size() * cols_, {-1, -1});
    cellPos_.assign(rows.size() * cols_, {0, 0});
    domain_.assign(rows.size() * cols_, AllLetters);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
      for (int c = 0; c < cols_; ++c) {
        if (IsLetter(rows[r][c])) {
          domain_[r * cols_ + c] = LetterBit(rows[r][c]);
        }
      }
    }
    const int count = static_cast<int>(slots_.size());
    state_.resize(count);
    bits_.resize(count);
    cells_.resize(count);
    savedStamp_.assign(count, -1);
    failures_.assign(count, 0);
    queued_.assign(count, false);
    priority_.resize(count);
    for (int s = 0; s < count; ++s) {
      const FillSlot& slot = slots_[s];
      for (int k = 0; k < slot.length; ++k) {
        const auto [c, r] = CellOf(slot, k);
        const int cell = r * cols_ + c;
        cells_[s][k] = cell;
        cellSlot_[cell][slot.dir - 1] = s;
        cellPos_[cell][slot.dir - 1] = k;
      }
      const int words = index.Count(slot.length);
      const int words64 = index.Words64(slot.length);
      bits_[s].assign(words64, ~std::uint64_t{0});
      if (words % 64 != 0) {
        bits_[s][words64 - 1] = (std::uint64_t{1} << (words % 64)) - 1;
      }
      SlotState& st = state_[s];
      st.count = words;
      st.lo = 0;
      st.hi = words64;
      st.applied.fill(AllLetters);
    }
    sameLength_.resize(MaxWordLength + 1);
    for (int s = 0; s < count; ++s) {
      sameLength_[slots_[s].length].push_back(s);
    }
  }

  FillResult Run() {
    start_ = Clock::now();
    FillResult result;
    result.rows = rows_;
    ReportProgress(true);
    for (int s = 0; s < static_cast<int>(slots_.size()); ++s) {
      Enqueue(s);
    }
    bool alive = Propagate();
    if (stop_) {
      return Finish(result);
    }
    if (!alive) {
      result.outcome = FillOutcome::Impossible;
      return Finish(result);
    }
    long long failureLimit = 64;
    failuresThisRun_ = 0;
    ShufflePriorities();
    while (true) {
      if (StopRequested()) {
        return Finish(result);
      }
      const int s = ChooseSlot();
      if (s < 0) {
        result.outcome = FillOutcome::Filled;
        return Finish(result);
      }
      if (options_.decisionLimit > 0 && result.decisions >= options_.decisionLimit) {
        stop_ = true;
        return Finish(result);
      }
      const int word = ChooseWord(s);
      ++result.decisions;
      PushLevel(s, word);
      alive = Assign(s, word) && Propagate();
      while (!alive) {
        if (stop_) {
          return Finish(result);
        }
        ++failuresThisRun_;
        if (levels_.empty()) {
          result.outcome = FillOutcome::Impossible;
          return Finish(result);
        }
        if (failuresThisRun_ > failureLimit) {
          Restart();
          ++result.restarts;
          failureLimit += failureLimit / 2;
          failuresThisRun_ = 0;
          ShufflePriorities();
          alive = true;
          break;
        }
        const Level level = levels_.back();
        PopLevel();
        // Everything below this choice failed: the word is ruled out here.
        alive = Remove(level.slot, level.word) && Propagate();
      }
    }
  }

 private:
  struct SlotState {
    int count = 0;
    int lo = 0;  // the candidate bits lie in 64-bit words lo..hi-1
    int hi = 0;
    bool settled = false;                                // its one word is kept out of the other slots
    bool supportsCurrent = false;                        // cell letters already cut to the candidates
    std::array<std::uint32_t, MaxWordLength> applied{};  // cell letters filtered in
  };
  struct SlotSave {
    int slot;
    int stamp;
    SlotState old;
    std::size_t offset;
  };
  struct DomainSave {
    int cell;
    std::uint32_t old;
  };
  struct Level {
    std::size_t slotMark;
    std::size_t domainMark;
    std::size_t bitMark;
    int stamp;  // of the level below
    int slot;
    int word;
  };

  bool Saving() const { return !levels_.empty(); }

  void SaveSlot(int s) {
    if (!Saving() || savedStamp_[s] == stamp_) {
      return;
    }
    const SlotState& st = state_[s];
    slotTrail_.push_back({s, savedStamp_[s], st, bitTrail_.size()});
    bitTrail_.insert(bitTrail_.end(), bits_[s].begin() + st.lo, bits_[s].begin() + st.hi);
    savedStamp_[s] = stamp_;
  }

  void SetDomain(int cell, std::uint32_t value) {
    if (Saving()) {
      domainTrail_.push_back({cell, domain_[cell]});
    }
    domain_[cell] = value;
  }

  void PushLevel(int s, int word) {
    levels_.push_back({slotTrail_.size(), domainTrail_.size(), bitTrail_.size(), stamp_, s, word});
    stamp_ = ++lastStamp_;
  }

  void PopLevel() {
    const Level level = levels_.back();
    levels_.pop_back();
    UndoTo(level);
    stamp_ = level.stamp;
  }

  void UndoTo(const Level& level) {
    while (domainTrail_.size() > level.domainMark) {
      domain_[domainTrail_.back().cell] = domainTrail_.back().old;
      domainTrail_.pop_back();
    }
    while (slotTrail_.size() > level.slotMark) {
      const SlotSave& save = slotTrail_.back();
      SlotState& st = state_[save.slot];
      settledCount_ += static_cast<int>(save.old.settled) - static_cast<int>(st.settled);
      std::copy(bitTrail_.begin() + save.offset,
                bitTrail_.begin() + save.offset + (save.old.hi - save.old.lo),
                bits_[save.slot].begin() + save.old.lo);
      st = save.old;
      savedStamp_[save.slot] = save.stamp;
      slotTrail_.pop_back();
    }
    bitTrail_.resize(level.bitMark);
  }

  void Restart() {
    const Level bottom = levels_.front();
    UndoTo(bottom);
    levels_.clear();
    stamp_ = bottom.stamp;
    ClearQueue();
  }

  void Enqueue(int s) {
    if (s >= 0 && !queued_[s]) {
      queued_[s] = true;
      queue_.push_back(s);
    }
  }

  void ClearQueue() {
    for (int s : queue_) {
      queued_[s] = false;
    }
    queue_.clear();
  }

  bool StopRequested() {
    if (options_.cancel != nullptr && options_.cancel->load(std::memory_order_relaxed)) {
      stop_ = true;
      cancelled_ = true;
    } else if ((++checks_ & 63) == 0) {
      const auto now = Clock::now();
      if (now - start_ >= options_.timeLimit) {
        stop_ = true;
      }
      ReportProgress(false, now);
    }
    return stop_;
  }

  bool Propagate() {
    while (!queue_.empty()) {
      if (StopRequested()) {
        ClearQueue();
        return false;
      }
      const int s = queue_.back();
      queue_.pop_back();
      queued_[s] = false;
      if (!Revise(s)) {
        ++failures_[s];
        ClearQueue();
        return false;
      }
    }
    return true;
  }

  // Candidates of slot s cut to the letters its cells can take, then the
  // letters of its cells cut to what some candidate has there.
  bool Revise(int s) {
    SlotState& st = state_[s];
    if (st.count == 0) {
      return false;
    }
    const int n = slots_[s].length;
    std::uint64_t* bits = bits_[s].data();
    bool changed = false;
    for (int p = 0; p < n; ++p) {
      const std::uint32_t now = domain_[cells_[s][p]];
      const std::uint32_t before = st.applied[p];
      if (now == before) {
        continue;
      }
      SaveSlot(s);
      const std::uint32_t removed = before & ~now;
      if (std::popcount(now) == 1) {
        const std::uint64_t* keep = index_.Bits(n, p, std::countr_zero(now));
        for (int k = st.lo; k < st.hi; ++k) {
          bits[k] &= keep[k];
        }
      } else if (std::popcount(removed) <= std::popcount(now)) {
        for (std::uint32_t rest = removed; rest != 0; rest &= rest - 1) {
          const int letter = std::countr_zero(rest);
          const std::uint64_t* drop = index_.Bits(n, p, letter);
          const std::uint64_t* dropMarks = index_.Summary(n, p, letter);
          for (int j = st.lo / 64; j <= (st.hi - 1) / 64; ++j) {
            for (std::uint64_t marked = dropMarks[j]; marked != 0; marked &= marked - 1) {
              bits[j * 64 + std::countr_zero(marked)] &= ~drop[j * 64 + std::countr_zero(marked)];
            }
          }
        }
      } else {
        scratch_.assign(bits_[s].size(), 0);
        for (std::uint32_t rest = now; rest != 0; rest &= rest - 1) {
          const std::uint64_t* add = index_.Bits(n, p, std::countr_zero(rest));
          for (int k = st.lo; k < st.hi; ++k) {
            scratch_[k] |= add[k];
          }
        }
        for (int k = st.lo; k < st.hi; ++k) {
          bits[k] &= scratch_[k];
        }
      }
      st.applied[p] = now;
      changed = true;
    }
    if (changed) {
      Recount(s);
      st.supportsCurrent = false;
      if (st.count == 0) {
        return false;
      }
    }
    if (!st.supportsCurrent) {
      SaveSlot(s);
      CutCellLetters(s);
      st.supportsCurrent = true;
    }
    if (st.count == 1 && !st.settled) {
      return Settle(s);
    }
    return true;
  }

  void Recount(int s) {
    SlotState& st = state_[s];
    const std::uint64_t* bits = bits_[s].data();
    while (st.lo < st.hi && bits[st.lo] == 0) {
      ++st.lo;
    }
    while (st.hi > st.lo && bits[st.hi - 1] == 0) {
      --st.hi;
    }
    st.count = CountBits(bits, st.lo, st.hi);
  }

  void CutCellLetters(int s) {
    SlotState& st = state_[s];
    const int n = slots_[s].length;
    const std::uint64_t* bits = bits_[s].data();
    std::array<std::uint32_t, MaxWordLength> support{};
    int open = 0;
    for (int p = 0; p < n; ++p) {
      open += std::popcount(domain_[cells_[s][p]]) > 1 ? 1 : 0;
    }
    if (open == 0) {
      return;
    }
    const long long range = st.hi - st.lo;
    if (st.count <= SparseLimit || static_cast<long long>(st.count) * n <= range * open) {
      for (int k = st.lo; k < st.hi; ++k) {
        for (std::uint64_t w = bits[k]; w != 0; w &= w - 1) {
          const std::string_view word = index_.Word(n, k * 64 + std::countr_zero(w));
          for (int p = 0; p < n; ++p) {
            support[p] |= LetterBit(word[p]);
          }
        }
      }
    } else {
      marks_.assign(index_.Summary64(n), 0);
      for (int k = st.lo; k < st.hi; ++k) {
        if (bits[k] != 0) {
          marks_[k / 64] |= std::uint64_t{1} << (k % 64);
        }
      }
      for (int p = 0; p < n; ++p) {
        const std::uint32_t letters = domain_[cells_[s][p]];
        if (std::popcount(letters) <= 1) {
          support[p] = letters;
          continue;
        }
        for (std::uint32_t rest = letters; rest != 0; rest &= rest - 1) {
          const int letter = std::countr_zero(rest);
          if (Intersects(bits, marks_.data(), index_.Bits(n, p, letter), index_.Summary(n, p, letter), st.lo,
                         st.hi)) {
            support[p] |= std::uint32_t{1} << letter;
          }
        }
      }
    }
    const int dir = slots_[s].dir - 1;
    for (int p = 0; p < n; ++p) {
      const int cell = cells_[s][p];
      const std::uint32_t cut = domain_[cell] & support[p];
      if (cut != domain_[cell]) {
        SetDomain(cell, cut);
        st.applied[p] = cut;
        Enqueue(cellSlot_[cell][1 - dir]);
      }
    }
  }

  // The one word left in slot s leaves every other slot of its length.
  bool Settle(int s) {
    SaveSlot(s);
    state_[s].settled = true;
    ++settledCount_;
    const int word = OnlyWord(s);
    for (int t : sameLength_[slots_[s].length]) {
      if (t != s && !Remove(t, word)) {
        ++failures_[t];
        return false;
      }
    }
    if (settledCount_ > bestSettled_) {
      bestSettled_ = settledCount_;
      best_ = CurrentRows();
    }
    return true;
  }

  // Rules word out of slot s; false when s is left without candidates.
  bool Remove(int s, int word) {
    std::uint64_t& block = bits_[s][word / 64];
    const std::uint64_t bit = std::uint64_t{1} << (word % 64);
    if ((block & bit) == 0) {
      return true;
    }
    SaveSlot(s);
    block &= ~bit;
    SlotState& st = state_[s];
    --st.count;
    st.supportsCurrent = false;
    if (st.count == 0) {
      return false;
    }
    Recount(s);
    Enqueue(s);
    return true;
  }

  bool Assign(int s, int word) {
    SaveSlot(s);
    SlotState& st = state_[s];
    std::fill(bits_[s].begin() + st.lo, bits_[s].begin() + st.hi, 0);
    bits_[s][word / 64] = std::uint64_t{1} << (word % 64);
    st.lo = word / 64;
    st.hi = st.lo + 1;
    st.count = 1;
    st.supportsCurrent = false;
    Enqueue(s);
    return true;
  }

  int OnlyWord(int s) const {
    const SlotState& st = state_[s];
    for (int k = st.lo; k < st.hi; ++k) {
      if (bits_[s][k] != 0) {
        return k * 64 + std::countr_zero(bits_[s][k]);
      }
    }
    return -1;
  }

  void ShufflePriorities() {
    for (auto& p : priority_) {
      p = static_cast<std::uint32_t>(random_());
    }
  }

  // The open slot with the fewest candidates; longer first, then at random.
  int ChooseSlot() const {
    int chosen = -1;
    for (int s = 0; s < static_cast<int>(slots_.size()); ++s) {
      const SlotState& st = state_[s];
      if (st.settled) {
        continue;
      }
      if (chosen < 0) {
        chosen = s;
        continue;
      }
      const SlotState& best = state_[chosen];
      if (st.count != best.count) {
        if (st.count < best.count) {
          chosen = s;
        }
      } else if (slots_[s].length != slots_[chosen].length) {
        if (slots_[s].length > slots_[chosen].length) {
          chosen = s;
        }
      } else if (priority_[s] < priority_[chosen]) {
        chosen = s;
      }
    }
    return chosen;
  }

  // A candidate of the best tier present, drawn at random within that tier.
  int ChooseWord(int s) {
    const int n = slots_[s].length;
    const std::uint64_t* bits = bits_[s].data();
    int tierStart = 0;
    for (int t = 0; t < VocabTierCount; ++t) {
      const int tierEnd = index_.TierEnd(n, t);
      if (tierEnd > tierStart) {
        const int from = std::uniform_int_distribution<int>(tierStart, tierEnd - 1)(random_);
        int word = NextCandidate(bits, from, tierEnd);
        if (word < 0) {
          word = NextCandidate(bits, tierStart, from);
        }
        if (word >= 0) {
          return word;
        }
      }
      tierStart = std::max(tierStart, tierEnd);
    }
    return OnlyWord(s);
  }

  // First set bit in [from, to), or -1.
  static int NextCandidate(const std::uint64_t* bits, int from, int to) {
    for (int i = from; i < to;) {
      const std::uint64_t block = bits[i / 64] >> (i % 64);
      if (block != 0) {
        const int found = i + std::countr_zero(block);
        return found < to ? found : -1;
      }
      i = (i / 64 + 1) * 64;
    }
    return -1;
  }

  FillRows CurrentRows() const {
    FillRows rows = rows_;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
      for (int c = 0; c < cols_; ++c) {
        const std::uint32_t letters = domain_[r * cols_ + c];
        if (rows[r][c] == '.' && std::popcount(letters) == 1) {
          rows[r][c] = static_cast<char>('A' + std::countr_zero(letters));
        }
      }
    }
    return rows;
  }

  void ReportProgress(bool force, Clock::time_point now = Clock::now()) {
    if (!options_.progress || (!force && now - lastReport_ < options_.progressEvery)) {
      return;
    }
    lastReport_ = now;
    FillProgress progress;
    progress.slotCount = static_cast<int>(slots_.size());
    progress.slotsFilled = settledCount_;
    progress.bestFilled = bestSettled_;
    progress.best = best_.empty() ? rows_ : best_;
    options_.progress(progress);
  }

  FillResult& Finish(FillResult& result) {
    result.elapsed = Clock::now() - start_;
    if (stop_) {
      result.outcome = cancelled_ ? FillOutcome::Cancelled : FillOutcome::TimedOut;
    }
    result.best.slotCount = static_cast<int>(slots_.size());
    result.best.slotsFilled = settledCount_;
    result.best.bestFilled = bestSettled_;
    result.best.best = best_.empty() ? rows_ : best_;
    if (result.outcome == FillOutcome::Filled) {
      result.rows = CurrentRows();
      for (auto& row : result.rows) {
        for (char& ch : row) {
          if (ch == '.') {
            ch = FreeCellLetters[random_() % 4];
          }
        }
      }
      for (int s = 0; s < static_cast<int>(slots_.size()); ++s) {
        ++result.tierCounts[index_.TierOf(slots_[s].length, OnlyWord(s))];
      }
      result.best.slotsFilled = result.best.bestFilled = static_cast<int>(slots_.size());
      result.best.best = result.rows;
    } else {
      std::vector<int> order(slots_.size());
      for (int s = 0; s < static_cast<int>(order.size()); ++s) {
        order[s] = s;
      }
      std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return failures_[a] > failures_[b]; });
      for (int s : order) {
        if (failures_[s] == 0 || result.hardest.size() == 5) {
          break;
        }
        result.hardest.push_back(slots_[s]);
      }
    }
    return result;
  }

  const FillIndex& index_;
  const FillRows& rows_;
  const FillOptions& options_;
  std::mt19937_64 random_;
  int cols_ = 0;
  std::vector<FillSlot> slots_;
  std::vector<std::array<int, MaxWordLength>> cells_;
  std::vector<std::array<int, 2>> cellSlot_;  // across, down; -1 none
  std::vector<std::array<int, 2>> cellPos_;
  std::vector<std::vector<int>> sameLength_;
  std::vector<std::uint32_t> priority_;

  std::vector<std::uint32_t> domain_;
  std::vector<SlotState> state_;
  std::vector<std::vector<std::uint64_t>> bits_;
  std::vector<std::uint64_t> scratch_;
  std::vector<std::uint64_t> marks_;
  int settledCount_ = 0;

  std::vector<SlotSave> slotTrail_;
  std::vector<DomainSave> domainTrail_;
  std::vector<std::uint64_t> bitTrail_;
  std::vector<int> savedStamp_;
  std::vector<Level> levels_;
  int stamp_ = 0;
  int lastStamp_ = 0;

  std::vector<int> queue_;
  std::vector<bool> queued_;
  std::vector<long long> failures_;
  long long failuresThisRun_ = 0;

  int bestSettled_ = 0;
  FillRows best_;
  Clock::time_point start_;
  Clock::time_point lastReport_;
  unsigned checks_ = 0;
  bool stop_ = false;
  bool cancelled_ = false;
};

}  // namespace

std::vector<FillSlot> FillSlots(const FillRows& rows) {
  std::vector<FillSlot> slots;
  const int rowCount = static_cast<int>(rows.size());
  const int cols = rowCount == 0 ? 0 : static_cast<int>(rows.front().size());
  const auto white = [&](int c, int r) {
    return c >= 0 && r >= 0 && r < rowCount && c < static_cast<int>(rows[r].size()) && rows[r][c] != '*';
  };
  const auto runLength = [&](int c, int r, int dc, int dr) {
    int length = 0;
    while (white(c + dc * length, r + dr * length)) {
      ++length;
    }
    return length;
  };
  for (int r = 0; r < rowCount; ++r) {
    for (int c = 0; c < cols; ++c) {
      if (!white(c, r)) {
        continue;
      }
      if (!white(c - 1, r)) {
        const int length = runLength(c, r, 1, 0);
        if (length >= MinWordLength && length <= MaxWordLength) {
          slots.push_back({c + 1, r + 1, Across, length});
        }
      }
      if (!white(c, r - 1)) {
        const int length = runLength(c, r, 0, 1);
        if (length >= MinWordLength && length <= MaxWordLength) {
          slots.push_back({c + 1, r + 1, Down, length});
        }
      }
    }
  }
  return slots;
}

std::string SlotLetters(const FillRows& rows, const FillSlot& slot) {
  std::string letters;
  for (int k = 0; k < slot.length; ++k) {
    const auto [c, r] = CellOf(slot, k);
    letters += rows[r][c];
  }
  return letters;
}

std::vector<FillConflict> FindFillConflicts(const FillIndex& index, const FillRows& rows) {
  std::vector<FillConflict> conflicts;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    if (rows[r].size() != rows.front().size()) {
      conflicts.push_back({FillConflict::Kind::RaggedRows, {}, 0, r + 1});
      return conflicts;
    }
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
      const char ch = rows[r][c];
      if (ch != '*' && ch != '.' && !IsLetter(ch)) {
        conflicts.push_back({FillConflict::Kind::BadCharacter, {}, c + 1, r + 1});
      }
    }
  }
  if (!conflicts.empty()) {
    return conflicts;
  }
  std::vector<std::pair<std::string, FillSlot>> complete;
  for (const FillSlot& slot : FillSlots(rows)) {
    const std::string letters = SlotLetters(rows, slot);
    const int n = slot.length;
    const int words64 = index.Words64(n);
    std::vector<std::uint64_t> fits(words64, ~std::uint64_t{0});
    for (int p = 0; p < n; ++p) {
      if (IsLetter(letters[p])) {
        const std::uint64_t* bits = index.Bits(n, p, letters[p] - 'A');
        for (int k = 0; k < words64; ++k) {
          fits[k] &= bits[k];
        }
      }
    }
    if (std::all_of(fits.begin(), fits.end(), [](std::uint64_t w) { return w == 0; })) {
      conflicts.push_back({FillConflict::Kind::NoWordFits, slot});
      continue;
    }
    if (letters.find('.') == std::string::npos) {
      const auto same = std::find_if(complete.begin(), complete.end(),
                                     [&](const auto& entry) { return entry.first == letters; });
      if (same != complete.end()) {
        conflicts.push_back({FillConflict::Kind::Repeated, slot});
      } else {
        complete.emplace_back(letters, slot);
      }
    }
  }
  return conflicts;
}

FillResult CompleteFill(const FillIndex& index, const FillRows& rows, const FillOptions& options) {
  return Filler(index, rows, options).Run();
}

}  // namespace crossword
