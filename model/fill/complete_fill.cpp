#include "model/fill/complete_fill.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <tuple>

#include "model/base/capacity.h"
#include "model/fill/letter_pairs.h"

namespace crossword {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::uint32_t AllLetters = (std::uint32_t{1} << AlphabetSize) - 1;
constexpr const char* FreeCellLetters = "AEIO";
// Candidates drawn at random for each choice, of which the one leaving the
// crossings most words is tried.
constexpr int LookaheadDraws = 16;
// What a point of score is worth against the crossings' words: one point
// weighs as much as about a fifth more words in one crossing. Less gives
// lower scores and no faster fills.
constexpr float ScoreWeight = 0.2f;
// Dead ends before the first restart; each next run may meet a fifth more.
// Slow growth restarts often enough to leave poor early choices behind, and
// as the budget still grows without end, given time a grid with no fill is
// proven to have none.
constexpr long long FirstRestartDeadEnds = 256;
// Up to this many candidates, their letters are read word by word.
constexpr int SparseLimit = 256;

bool IsLetter(char ch) { return ch >= 'A' && ch <= 'Z'; }

// Letter sets are tested often in the search; without the processor's own
// count instruction std::popcount is a library call, so these stay plain.
bool AtMostOneLetter(std::uint32_t letters) { return (letters & (letters - 1)) == 0; }
bool OneLetter(std::uint32_t letters) { return letters != 0 && AtMostOneLetter(letters); }
int LetterCount(std::uint32_t letters) {
  letters = letters - ((letters >> 1) & 0x55555555u);
  letters = (letters & 0x33333333u) + ((letters >> 2) & 0x33333333u);
  return static_cast<int>((((letters + (letters >> 4)) & 0x0f0f0f0fu) * 0x01010101u) >> 24);
}
std::uint32_t LetterBit(char ch) { return std::uint32_t{1} << (ch - 'A'); }

// Cell k (0-based) of a slot, as 0-based column and row.
std::pair<int, int> CellOf(const FillSlot& slot, int k) {
  return slot.dir == Across ? std::pair{slot.col - 1 + k, slot.row - 1}
                            : std::pair{slot.col - 1, slot.row - 1 + k};
}

// The first of the 64-bit words lo..hi-1 where `bits` (candidates, nonzero
// words marked in `marks`) and the index's set `other` (nonzero words
// marked in `otherMarks`) share a bit, or -1; only words both mark are read.
int Intersects(const std::uint64_t* bits, const std::uint64_t* marks, const std::uint64_t* other,
               const std::uint64_t* otherMarks, int lo, int hi) {
  for (int j = lo / 64; j <= (hi - 1) / 64; ++j) {
    for (std::uint64_t both = marks[j] & otherMarks[j]; both != 0; both &= both - 1) {
      const int k = j * 64 + std::countr_zero(both);
      if ((bits[k] & other[k]) != 0) {
        return k;
      }
    }
  }
  return -1;
}

// Candidates `bits` cut to `keep` in 64-bit words lo..hi-1, counting those
// left as it goes: one pass over the words, not two. Cloned for processors
// with their own count instruction.
#if defined(__GNUC__) && defined(__x86_64__)
__attribute__((target_clones("popcnt", "default")))
#endif
int KeepCommon(std::uint64_t* bits, const std::uint64_t* keep, int lo, int hi) {
  int count = 0;
  for (int k = lo; k < hi; ++k) {
    bits[k] &= keep[k];
    count += std::popcount(bits[k]);
  }
  return count;
}

// Candidates `bits` that have a letter (its set `drop`, nonzero 64-bit words
// marked in `dropMarks`) ruled out in words lo..hi-1; how many went.
#if defined(__GNUC__) && defined(__x86_64__)
__attribute__((target_clones("popcnt", "default")))
#endif
int DropCommon(std::uint64_t* bits, const std::uint64_t* drop, const std::uint64_t* dropMarks, int lo, int hi) {
  int gone = 0;
  for (int j = lo / 64; j <= (hi - 1) / 64; ++j) {
    for (std::uint64_t marked = dropMarks[j]; marked != 0; marked &= marked - 1) {
      const int k = j * 64 + std::countr_zero(marked);
      const std::uint64_t lost = bits[k] & drop[k];
      gone += std::popcount(lost);
      bits[k] &= ~lost;
    }
  }
  return gone;
}

// Bits set in both `a` and `b` in 64-bit words lo..hi-1; cloned for
// processors with their own count instruction.
#if defined(__GNUC__) && defined(__x86_64__)
__attribute__((target_clones("popcnt", "default")))
#endif
int CountCommon(const std::uint64_t* a, const std::uint64_t* b, int lo, int hi) {
  int count = 0;
  for (int k = lo; k < hi; ++k) {
    count += std::popcount(a[k] & b[k]);
  }
  return count;
}

// Every run of `minLength` to `maxLength` white cells, in reading order of
// their start cells, across before down at one cell.
std::vector<FillSlot> Runs(const FillRows& rows, int minLength, int maxLength) {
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
        if (length >= minLength && length <= maxLength) {
          slots.push_back({c + 1, r + 1, Across, length});
        }
      }
      if (!white(c, r - 1)) {
        const int length = runLength(c, r, 0, 1);
        if (length >= minLength && length <= maxLength) {
          slots.push_back({c + 1, r + 1, Down, length});
        }
      }
    }
  }
  return slots;
}

// What one search may spend and where it may look.
struct SearchPlan {
  int floor = 0;                  // words under this score are left out
  int pairFloor = 0;              // so are pairs under this one
  long long firstDeadEnds = -1;   // dead ends allowed before the first fill; -1 no limit
  long long improveDecisions = 0;  // decisions spent seeking a better fill, after the first
  double improvePerFirst = 0;      // ... plus this many per decision the first fill took
  Clock::time_point deadline;
  Clock::time_point improveDeadline;
  // Once true, the search ends as if out of time; may be null.
  const std::atomic<bool>* halt = nullptr;
};

// What a search hands on to the next one, so progress never goes back.
struct Carry {
  int bestSettled = 0;
  FillRows best;
  long long decisions = 0;
  int restarts = 0;
  // Dead ends met per slot: the slots that were hard stay hard when the
  // next search allows more words.
  std::vector<long long> failures;
};

class Filler {
 public:
  Filler(const FillIndex& index, const FillRows& rows, const FillOptions& options, const SearchPlan& plan,
         Carry carry, Clock::time_point start)
      : index_(index),
        rows_(rows),
        options_(options),
        plan_(plan),
        random_(options.seed),
        bestSettled_(carry.bestSettled),
        best_(std::move(carry.best)),
        start_(start) {
    cols_ = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    // A complete word is the setter's choice, whatever the vocabulary says:
    // only runs with an empty cell are searched.
    const auto given = [&rows](const FillSlot& slot) {
      return SlotLetters(rows, slot).find('.') == std::string::npos;
    };
    slots_ = FillSlots(rows);
    std::vector<FillSlot> givenSlots;
    std::copy_if(slots_.begin(), slots_.end(), std::back_inserter(givenSlots), given);
    std::erase_if(slots_, given);
    wordSlots_ = static_cast<int>(slots_.size());
    if (index.Count(2) > 0) {
      std::vector<FillSlot> pairs = Runs(rows, 2, 2);
      std::erase_if(pairs, given);
      slots_.insert(slots_.end(), pairs.begin(), pairs.end());
    }
    decisions_ = carry.decisions;
    restarts_ = carry.restarts;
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
    witness_.resize(count);
    savedStamp_.assign(count, -1);
    failures_ = std::move(carry.failures);
    failures_.resize(count, 0);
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
      const int words =
          index.CountAtLeast(slot.length, slot.length == 2 ? plan.pairFloor : plan.floor);
      const int words64 = index.Words64(slot.length);
      bits_[s].assign(words64, 0);
      std::fill(bits_[s].begin(), bits_[s].begin() + words / 64, ~std::uint64_t{0});
      if (words % 64 != 0) {
        bits_[s][words / 64] = (std::uint64_t{1} << (words % 64)) - 1;
      }
      SlotState& st = state_[s];
      st.count = words;
      st.lo = 0;
      st.hi = (words + 63) / 64;
      st.applied.fill(AllLetters);
    }
    sameLength_.resize(MaxWordLength + 1);
    for (int s = 0; s < wordSlots_; ++s) {
      sameLength_[slots_[s].length].push_back(s);
    }
    // No word twice: a given word is not offered again. One the vocabulary
    // knows counts in the fill's scores.
    for (const FillSlot& slot : givenSlots) {
      const std::string word = SlotLetters(rows, slot);
      const int n = slot.length;
      for (int i = 0; i < index.Count(n); ++i) {
        if (index.Word(n, i) != word) {
          continue;
        }
        givenWords_.push_back({slot, i});
        for (const int s : sameLength_[n]) {
          const std::uint64_t bit = std::uint64_t{1} << (i % 64);
          if ((bits_[s][i / 64] & bit) != 0) {
            bits_[s][i / 64] &= ~bit;
            --state_[s].count;
          }
        }
        break;
      }
    }
  }

  FillResult Run() {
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
    long long failureLimit = FirstRestartDeadEnds;
    long long deadEnds = 0;
    failuresThisRun_ = 0;
    ShufflePriorities();
    while (true) {
      if (StopRequested() || (found_ && !Improving())) {
        return Finish(result);
      }
      long long bound = 0;
      const int s = ChooseSlot(bound);
      if (s < 0) {
        // A fill: kept when it beats the best so far, then a better one sought.
        KeepFill();
        if (!Improving()) {
          result.outcome = FillOutcome::Filled;
          return Finish(result);
        }
        alive = false;
      } else if (found_ && bound <= bestTotal_) {
        alive = false;  // nothing below this state beats the best fill
      } else if (options_.decisionLimit > 0 && decisions_ >= options_.decisionLimit) {
        // Bounded by decisions, not time: a seed gives the same fill anywhere.
        stop_ = true;
        result.outcome = FillOutcome::TimedOut;
        return Finish(result);
      } else {
        const int word = ChooseWord(s);
        ++decisions_;
        steps_ += found_ ? 1 : 0;
        PushLevel(s, word);
        alive = Assign(s, word) && Propagate();
      }
      while (!alive) {
        if (stop_ || (found_ && !Improving())) {
          return Finish(result);
        }
        ++failuresThisRun_;
        ++deadEnds;
        steps_ += found_ ? 1 : 0;
        if (!found_ && plan_.firstDeadEnds >= 0 && deadEnds > plan_.firstDeadEnds) {
          stop_ = true;  // this search's share is spent
          return Finish(result);
        }
        if (levels_.empty()) {
          // Every state ruled out: the best fill found is the best there is.
          result.outcome = found_ ? FillOutcome::Filled : FillOutcome::Impossible;
          result.bestPossible = found_;
          return Finish(result);
        }
        if (failuresThisRun_ > failureLimit) {
          Restart();
          ++restarts_;
          failureLimit += failureLimit / 5;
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
      if (save.slot < wordSlots_) {
        settledCount_ += static_cast<int>(save.old.settled) - static_cast<int>(st.settled);
      }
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
    } else if (plan_.halt != nullptr && plan_.halt->load(std::memory_order_relaxed)) {
      stop_ = true;
    } else if ((++checks_ & 63) == 0) {
      const auto now = Clock::now();
      if (now >= plan_.deadline) {
        stop_ = true;
      } else if (found_ && now >= plan_.improveDeadline) {
        improveTimeUp_ = true;
      }
      ReportProgress(false, now);
    }
    return stop_;
  }

  // Whether to seek a fill better than the one just kept: the budget counts
  // the decisions and dead ends since the first fill.
  bool Improving() const {
    const long long budget =
        plan_.improveDecisions + static_cast<long long>(plan_.improvePerFirst * static_cast<double>(firstDecisions_));
    return budget > 0 && !improveTimeUp_ && steps_ < budget;
  }

  // Every slot holds one word now: keep the fill when it scores best so far.
  void KeepFill() {
    long long total = 0;
    for (int s = 0; s < static_cast<int>(slots_.size()); ++s) {
      total += index_.ScoreOf(slots_[s].length, OnlyWord(s));
    }
    if (!found_) {
      firstDecisions_ = decisions_;
    }
    if (!found_ || total > bestTotal_) {
      bestTotal_ = total;
      bestWords_.resize(slots_.size());
      for (int s = 0; s < static_cast<int>(slots_.size()); ++s) {
        bestWords_[s] = OnlyWord(s);
      }
      bestFillRows_ = CurrentRows();
    }
    found_ = true;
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
    int count = st.count;
    for (int p = 0; p < n; ++p) {
      const std::uint32_t now = domain_[cells_[s][p]];
      const std::uint32_t before = st.applied[p];
      if (now == before) {
        continue;
      }
      SaveSlot(s);
      const std::uint32_t removed = before & ~now;
      if (OneLetter(now)) {
        count = KeepCommon(bits, index_.Bits(n, p, std::countr_zero(now)), st.lo, st.hi);
      } else if (LetterCount(removed) <= LetterCount(now)) {
        for (std::uint32_t rest = removed; rest != 0; rest &= rest - 1) {
          const int letter = std::countr_zero(rest);
          count -= DropCommon(bits, index_.Bits(n, p, letter), index_.Summary(n, p, letter), st.lo, st.hi);
        }
      } else {
        if (scratch_.size() < bits_[s].size()) {
          scratch_.resize(bits_[s].size());
        }
        std::fill(scratch_.begin() + st.lo, scratch_.begin() + st.hi, 0);
        for (std::uint32_t rest = now; rest != 0; rest &= rest - 1) {
          const std::uint64_t* add = index_.Bits(n, p, std::countr_zero(rest));
          for (int k = st.lo; k < st.hi; ++k) {
            scratch_[k] |= add[k];
          }
        }
        count = KeepCommon(bits, scratch_.data(), st.lo, st.hi);
      }
      st.applied[p] = now;
      changed = true;
    }
    if (changed) {
      st.count = count;
      TrimRange(s);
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

  // The candidate bits' range shrunk to its first and last nonzero words;
  // the count is kept as the bits change.
  void TrimRange(int s) {
    SlotState& st = state_[s];
    const std::uint64_t* bits = bits_[s].data();
    while (st.lo < st.hi && bits[st.lo] == 0) {
      ++st.lo;
    }
    while (st.hi > st.lo && bits[st.hi - 1] == 0) {
      --st.hi;
    }
  }

  void CutCellLetters(int s) {
    SlotState& st = state_[s];
    const int n = slots_[s].length;
    const std::uint64_t* bits = bits_[s].data();
    std::array<std::uint32_t, MaxWordLength> support{};
    // Only the cells with a choice left need their letters checked.
    std::array<int, MaxWordLength> openCells{};
    int open = 0;
    for (int p = 0; p < n; ++p) {
      const std::uint32_t letters = domain_[cells_[s][p]];
      if (AtMostOneLetter(letters)) {
        support[p] = letters;
      } else {
        openCells[open++] = p;
      }
    }
    if (open == 0) {
      return;
    }
    const long long range = st.hi - st.lo;
    if (st.count <= SparseLimit || static_cast<long long>(st.count) * n <= range * open) {
      // Most often every letter a cell can take is still supported: the
      // reading stops as soon as the words seen so far show that.
      for (int k = st.lo; k < st.hi; ++k) {
        if (bits[k] == 0) {
          continue;
        }
        for (std::uint64_t w = bits[k]; w != 0; w &= w - 1) {
          const char* word = index_.Word(n, k * 64 + std::countr_zero(w)).data();
          for (int j = 0; j < open; ++j) {
            support[openCells[j]] |= LetterBit(word[openCells[j]]);
          }
        }
        int j = 0;
        while (j < open && support[openCells[j]] == domain_[cells_[s][openCells[j]]]) {
          ++j;
        }
        if (j == open) {
          break;
        }
      }
    } else {
      // Which 64-bit words hold candidates: read only once a witness fails.
      bool marked = false;
      for (int j = 0; j < open; ++j) {
        const int p = openCells[j];
        for (std::uint32_t rest = domain_[cells_[s][p]]; rest != 0; rest &= rest - 1) {
          const int letter = std::countr_zero(rest);
          const std::uint64_t* other = index_.Bits(n, p, letter);
          // The 64-bit word that held a candidate with this letter last
          // time most often still does: tried first, it spares the scan.
          int& witness = witness_[s][p * AlphabetSize + letter];
          if (witness >= st.lo && witness < st.hi && (bits[witness] & other[witness]) != 0) {
            support[p] |= std::uint32_t{1} << letter;
            continue;
          }
          if (!marked) {
            MarkCandidateWords(s);
            marked = true;
          }
          const int found =
              Intersects(bits, marks_.data(), other, index_.Summary(n, p, letter), st.lo, st.hi);
          if (found >= 0) {
            witness = found;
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

  // marks_ over slot s's range: a bit for each 64-bit word of its candidate
  // bits that is not zero.
  void MarkCandidateWords(int s) {
    const SlotState& st = state_[s];
    const std::uint64_t* bits = bits_[s].data();
    const std::size_t size = index_.Summary64(slots_[s].length);
    if (marks_.size() < size) {
      marks_.resize(size);
    }
    std::fill(marks_.begin() + st.lo / 64, marks_.begin() + (st.hi - 1) / 64 + 1, 0);
    for (int k = st.lo; k < st.hi; ++k) {
      if (bits[k] != 0) {
        marks_[k / 64] |= std::uint64_t{1} << (k % 64);
      }
    }
  }

  // The one word left in slot s leaves every other slot of its length.
  bool Settle(int s) {
    SaveSlot(s);
    state_[s].settled = true;
    settledCount_ += s < wordSlots_ ? 1 : 0;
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
    TrimRange(s);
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

  // The open slot with the fewest candidates for the dead ends met there
  // (counted across restarts and searches); longer first, then at random.
  // `bound`: the total score no fill below this state can pass, each slot's
  // best candidate summed.
  int ChooseSlot(long long& bound) const {
    int chosen = -1;
    bound = 0;
    for (int s = 0; s < static_cast<int>(slots_.size()); ++s) {
      const SlotState& st = state_[s];
      bound += index_.ScoreOf(slots_[s].length, FirstWord(s));
      if (st.settled) {
        continue;
      }
      if (chosen < 0) {
        chosen = s;
        continue;
      }
      const SlotState& best = state_[chosen];
      // Slots that failed often go early, before they fail again deep in
      // the search.
      const long long mine = static_cast<long long>(st.count) * (1 + failures_[chosen]);
      const long long theirs = static_cast<long long>(best.count) * (1 + failures_[s]);
      if (mine != theirs) {
        if (mine < theirs) {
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

  // The best candidate left: the words stand best first.
  int FirstWord(int s) const {
    const SlotState& st = state_[s];
    const std::uint64_t* bits = bits_[s].data();
    for (int k = st.lo; k < st.hi; ++k) {
      if (bits[k] != 0) {
        return k * 64 + std::countr_zero(bits[k]);
      }
    }
    return 0;
  }

  // A candidate of the best band present: a few drawn at random within the
  // band, and of those the one that leaves the crossing slots the most
  // words, weighed against its own score. Random draws keep restarts apart;
  // looking at the crossings steers away from letters that starve them.
  int ChooseWord(int s) {
    const int n = slots_[s].length;
    const SlotState& st = state_[s];
    const std::uint64_t* bits = bits_[s].data();
    for (int b = 0; b < index_.BandCount(n); ++b) {
      const int bandStart = std::max(index_.BandStart(n, b), st.lo * 64);
      const int bandEnd = std::min(index_.BandStart(n, b + 1), st.hi * 64);
      if (bandStart >= st.hi * 64) {
        break;
      }
      if (bandEnd <= bandStart) {
        continue;
      }
      drawn_.clear();
      for (int draw = 0; draw < LookaheadDraws; ++draw) {
        const int from = std::uniform_int_distribution<int>(bandStart, bandEnd - 1)(random_);
        int found = NextCandidate(bits, from, bandEnd);
        if (found < 0) {
          found = NextCandidate(bits, bandStart, from);
        }
        if (found < 0) {
          break;  // none in this band
        }
        if (std::find(drawn_.begin(), drawn_.end(), found) == drawn_.end()) {
          drawn_.push_back(found);
        }
      }
      if (drawn_.size() == 1) {
        return drawn_.front();
      }
      if (!drawn_.empty()) {
        return BestLookahead(s);
      }
    }
    return OnlyWord(s);
  }

  // Of the words drawn for slot s, the one whose letters leave the crossing
  // slots the largest product of candidate counts, plus ScoreWeight per
  // point of score; ties go to the better word (the lower index).
  int BestLookahead(int s) {
    const int n = slots_[s].length;
    const int dir = slots_[s].dir - 1;
    std::array<std::array<float, AlphabetSize>, MaxWordLength> weight{};
    for (int p = 0; p < n; ++p) {
      const int cell = cells_[s][p];
      const int t = cellSlot_[cell][1 - dir];
      if (t < 0 || state_[t].settled || AtMostOneLetter(domain_[cell])) {
        continue;  // the same for every candidate
      }
      std::array<int, AlphabetSize> counts{};
      CrossingCounts(t, cellPos_[cell][1 - dir], domain_[cell], counts);
      for (int letter = 0; letter < AlphabetSize; ++letter) {
        // A letter no crossing word takes rules the word out.
        weight[p][letter] = counts[letter] > 0 ? std::log(static_cast<float>(counts[letter])) : -1e6f;
      }
    }
    int chosen = -1;
    float chosenValue = 0;
    for (const int word : drawn_) {
      const std::string_view letters = index_.Word(n, word);
      float value = ScoreWeight * static_cast<float>(index_.ScoreOf(n, word));
      for (int p = 0; p < n; ++p) {
        value += weight[p][letters[p] - 'A'];
      }
      if (chosen < 0 || value > chosenValue || (value == chosenValue && word < chosen)) {
        chosen = word;
        chosenValue = value;
      }
    }
    return chosen;
  }

  // How many candidates of slot t have each letter of `letters` at position q.
  void CrossingCounts(int t, int q, std::uint32_t letters, std::array<int, AlphabetSize>& counts) const {
    const SlotState& st = state_[t];
    const int n = slots_[t].length;
    const std::uint64_t* bits = bits_[t].data();
    if (st.count <= SparseLimit) {
      for (int k = st.lo; k < st.hi; ++k) {
        for (std::uint64_t w = bits[k]; w != 0; w &= w - 1) {
          ++counts[index_.Word(n, k * 64 + std::countr_zero(w))[q] - 'A'];
        }
      }
      return;
    }
    for (std::uint32_t rest = letters; rest != 0; rest &= rest - 1) {
      const int letter = std::countr_zero(rest);
      counts[letter] = CountCommon(bits, index_.Bits(n, q, letter), st.lo, st.hi);
    }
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
        if (rows[r][c] == '.' && OneLetter(letters)) {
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
    progress.slotCount = wordSlots_;
    progress.slotsFilled = settledCount_;
    progress.bestFilled = bestSettled_;
    progress.best = best_.empty() ? rows_ : best_;
    options_.progress(progress);
  }

  FillResult& Finish(FillResult& result) {
    result.elapsed = Clock::now() - start_;
    result.decisions = decisions_;
    result.restarts = restarts_;
    if (found_) {
      result.outcome = FillOutcome::Filled;
    } else if (stop_ && result.outcome != FillOutcome::Impossible) {
      result.outcome = cancelled_ ? FillOutcome::Cancelled : FillOutcome::TimedOut;
    }
    if (cancelled_) {
      result.outcome = FillOutcome::Cancelled;
    }
    result.best.slotCount = wordSlots_;
    result.best.slotsFilled = settledCount_;
    result.best.bestFilled = bestSettled_;
    result.best.best = best_.empty() ? rows_ : best_;
    if (found_) {
      result.complete = true;
      result.rows = bestFillRows_;
      for (auto& row : result.rows) {
        for (char& ch : row) {
          if (ch == '.') {
            ch = FreeCellLetters[random_() % 4];
          }
        }
      }
      std::vector<FillWord> words;
      long long total = 0;
      for (int s = 0; s < static_cast<int>(slots_.size()); ++s) {
        const int n = slots_[s].length;
        const int word = bestWords_[s];
        if (s >= wordSlots_) {
          result.unlistedPairs += index_.ScoreOf(n, word) <= UnlistedPairScore ? 1 : 0;
          continue;
        }
        ++result.tierCounts[index_.TierOf(n, word)];
        const int score = index_.ScoreOf(n, word);
        total += score;
        result.belowFloor += score < FillFloorScore ? 1 : 0;
        words.push_back({slots_[s], std::string(index_.Word(n, word)), score});
      }
      for (const auto& [slot, word] : givenWords_) {
        ++result.tierCounts[index_.TierOf(slot.length, word)];
        const int score = index_.ScoreOf(slot.length, word);
        total += score;
        words.push_back({slot, std::string(index_.Word(slot.length, word)), score});
      }
      result.averageScore = words.empty() ? 0 : static_cast<double>(total) / static_cast<double>(words.size());
      // Weakest first; words of one score in reading order.
      std::sort(words.begin(), words.end(), [](const FillWord& a, const FillWord& b) {
        return std::tie(a.score, a.slot.row, a.slot.col, a.slot.dir) <
               std::tie(b.score, b.slot.row, b.slot.col, b.slot.dir);
      });
      words.resize(std::min<std::size_t>(words.size(), 3));
      result.weakest = std::move(words);
      result.best.slotsFilled = result.best.bestFilled = wordSlots_;
      result.best.best = result.rows;
    } else {
      std::vector<int> order(wordSlots_);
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


 public:
  Carry Handover() const { return {bestSettled_, best_, decisions_, restarts_, failures_}; }

 private:
  const FillIndex& index_;
  const FillRows& rows_;
  const FillOptions& options_;
  const SearchPlan plan_;
  std::mt19937_64 random_;
  int cols_ = 0;
  std::vector<FillSlot> slots_;  // the word slots, then the two-letter runs
  int wordSlots_ = 0;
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
  std::vector<int> drawn_;
  // Per slot, position and letter: where a candidate with that letter was
  // last seen. A hint only, never undone.
  std::vector<std::array<int, MaxWordLength * AlphabetSize>> witness_;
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
  long long decisions_ = 0;
  // The complete words of the grid the vocabulary knows, with their index.
  std::vector<std::pair<FillSlot, int>> givenWords_;
  int restarts_ = 0;
  bool found_ = false;
  bool improveTimeUp_ = false;
  long long firstDecisions_ = 0;
  long long steps_ = 0;
  long long bestTotal_ = 0;
  std::vector<int> bestWords_;
  FillRows bestFillRows_;
  Clock::time_point start_;
  Clock::time_point lastReport_;
  unsigned checks_ = 0;
  bool stop_ = false;
  bool cancelled_ = false;
};

}  // namespace

std::vector<FillSlot> FillSlots(const FillRows& rows) { return Runs(rows, MinWordLength, MaxWordLength); }

std::vector<FillSlot> FillRuns(const FillRows& rows, int minLength, int maxLength) {
  return Runs(rows, minLength, maxLength);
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
  // No word fits there, whatever the letters: the setter must cut the run.
  for (const FillSlot& run : Runs(rows, MaxWordLength + 1, std::numeric_limits<int>::max())) {
    if (SlotLetters(rows, run).find('.') != std::string::npos) {
      conflicts.push_back({FillConflict::Kind::TooLong, run});
    }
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
    const bool whole = letters.find('.') == std::string::npos;
    // A complete word is the setter's, whatever the vocabulary says.
    if (!whole && std::all_of(fits.begin(), fits.end(), [](std::uint64_t w) { return w == 0; })) {
      conflicts.push_back({FillConflict::Kind::NoWordFits, slot});
      continue;
    }
    if (whole) {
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

namespace {

// Three searches, each looser than the one before, until one fills: words
// of at least the floor and listed pairs; the same words and any pair,
// listed ones first; every word. The first two get a number of dead ends
// and together a quarter of the time. The one that fills then seeks better
// fills as the quality says; a fill with words under the floor is followed
// by a longer search keeping it.
FillResult StagedSearch(const FillIndex& index, const FillRows& rows, const FillOptions& options,
                        FillQuality quality, Clock::time_point start, const std::atomic<bool>* halt) {
  const Clock::time_point deadline = start + options.timeLimit;
  SearchPlan plan;
  plan.halt = halt;
  plan.deadline = start + options.timeLimit / 4;
  plan.improveDeadline = deadline;
  long long firstDeadEnds = 0;
  long long floorDeadEnds = 0;  // for a fill keeping the floor, once one without was found
  switch (quality) {
    case FillQuality::Fast:
      firstDeadEnds = 300;
      floorDeadEnds = 3000;
      break;
    case FillQuality::Good:
      // With fewer, the search without a floor would often start over on
      // a hard grid that has a fill keeping the floor.
      firstDeadEnds = 3000;
      floorDeadEnds = 10000;
      // A quarter of the first fill's decisions more: on the larger models
      // a longer search gained under a point of average score for a third
      // more time.
      plan.improveDecisions = 40;
      plan.improvePerFirst = 0.25;
      break;
    case FillQuality::Best:
      firstDeadEnds = 10000;
      floorDeadEnds = 10000;
      plan.improveDecisions = 1'000'000'000;
      plan.improveDeadline = start + options.timeLimit / 4;
      break;
  }
  struct Stage {
    int floor;
    int pairFloor;
    long long deadEnds;
  };
  // A search that would see the same words as the next one is left out.
  const std::vector<FillSlot> slots = FillSlots(rows);
  const bool floorCuts = std::any_of(slots.begin(), slots.end(), [&](const FillSlot& slot) {
    return index.CountAtLeast(slot.length, FillFloorScore) < index.Count(slot.length);
  });
  const bool pairsCut = index.Count(2) > 0 && !Runs(rows, 2, 2).empty();
  std::vector<Stage> stages;
  if (pairsCut) {
    stages.push_back({FillFloorScore, UnlistedPairScore + 1, floorCuts ? firstDeadEnds / 8 : firstDeadEnds / 4});
  }
  if (floorCuts) {
    stages.push_back({FillFloorScore, 0, firstDeadEnds});
  }
  stages.push_back({0, 0, -1});
  FillResult result;
  std::vector<FillSlot> hardest;
  Carry carry;
  for (const Stage& stage : stages) {
    plan.floor = stage.floor;
    plan.pairFloor = stage.pairFloor;
    plan.firstDeadEnds = stage.deadEnds;
    if (stage.deadEnds < 0) {
      plan.deadline = deadline;
      if (quality == FillQuality::Best) {
        plan.improveDeadline = std::max(plan.improveDeadline, Clock::now() + options.timeLimit / 4);
      }
    }
    Filler filler(index, rows, options, plan, std::move(carry), start);
    result = filler.Run();
    if (result.outcome == FillOutcome::Filled && result.belowFloor > 0 && floorDeadEnds > 0 && floorCuts) {
      // A fill with words under the floor, found without it: one keeping
      // it is sought once more, for longer, and kept when found.
      SearchPlan floorPlan = plan;
      floorPlan.floor = FillFloorScore;
      floorPlan.pairFloor = 0;
      floorPlan.firstDeadEnds = floorDeadEnds;
      floorPlan.deadline = deadline;
      floorPlan.improveDeadline = std::max(plan.improveDeadline, Clock::now() + options.timeLimit / 8);
      Filler floorFiller(index, rows, options, floorPlan, filler.Handover(), start);
      FillResult kept = floorFiller.Run();
      if (kept.complete && kept.belowFloor < result.belowFloor) {
        kept.outcome = kept.outcome == FillOutcome::Cancelled ? FillOutcome::Cancelled : FillOutcome::Filled;
        return kept;
      }
      if (kept.outcome == FillOutcome::Cancelled) {
        result.outcome = FillOutcome::Cancelled;
      }
      result.elapsed = Clock::now() - start;
      return result;
    }
    if (result.outcome == FillOutcome::Filled || result.outcome == FillOutcome::Cancelled) {
      return result;
    }
    if (Clock::now() >= deadline || (halt != nullptr && halt->load())) {
      result.outcome = FillOutcome::TimedOut;
      break;
    }
    carry = filler.Handover();
    if (!result.hardest.empty()) {
      hardest = result.hardest;
    }
  }
  if (result.hardest.empty()) {
    result.hardest = hardest;
  }
  return result;
}

}  // namespace

FillResult CompleteFill(const FillIndex& index, const FillRows& rows, const FillOptions& options) {
  const Clock::time_point start = Clock::now();
  if (options.quality == FillQuality::Fast) {
    return StagedSearch(index, rows, options, FillQuality::Fast, start, nullptr);
  }
  // The search of "veloce" runs beside the quality's own, so that a longer
  // search never ends without the fill "veloce" finds, and costs nothing
  // where it fills by itself. Once it has filled, and with no word under
  // the floor, the quality's search gets as long again ("buona") or a
  // quarter of the time ("migliore"), unless a number of decisions bounds
  // it, so that a seed gives one fill. Only the
  // quality's search reports progress; its fill, when it finds one, wins.
  std::atomic<bool> stopBeside = false;
  std::atomic<bool> stopOwn = false;
  std::mutex mutex;
  std::condition_variable ownEnded;
  bool ownDone = false;
  FillOptions besideOptions = options;
  besideOptions.progress = nullptr;
  FillResult beside;
  std::thread quick([&] {
    beside = StagedSearch(index, rows, besideOptions, FillQuality::Fast, start, &stopBeside);
    // A fill with words under the floor leaves the quality's search its
    // whole room to find one without.
    if (!beside.complete || beside.belowFloor > 0 || options.decisionLimit > 0) {
      return;
    }
    const Clock::time_point found = Clock::now();
    const Clock::duration more = options.quality == FillQuality::Best
                                     ? Clock::duration(options.timeLimit / 4)
                                     : (found - start) + std::chrono::milliseconds(50);
    std::unique_lock lock(mutex);
    if (!ownEnded.wait_until(lock, found + more, [&] { return ownDone; })) {
      stopOwn = true;
    }
  });
  FillResult own = StagedSearch(index, rows, options, options.quality, start, &stopOwn);
  {
    std::lock_guard lock(mutex);
    ownDone = true;
  }
  ownEnded.notify_all();
  const bool cancelled = own.outcome == FillOutcome::Cancelled;
  if (own.complete || own.outcome == FillOutcome::Impossible || cancelled) {
    stopBeside = true;
  }
  quick.join();
  if (own.complete || own.outcome == FillOutcome::Impossible || !beside.complete) {
    return own;
  }
  beside.outcome = cancelled ? FillOutcome::Cancelled : FillOutcome::Filled;
  beside.elapsed = Clock::now() - start;
  return beside;
}

}  // namespace crossword
