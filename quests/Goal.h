#pragma once
// The measurable part of a quest: a counter that moves towards a required amount and marks
// itself completed once it gets there. Each kind listens to one game event; goals are shared
// objects because the event bus keeps the ones it calls alive (see Init).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace floe {

template <class Record>
struct SaveTable;

class Goal : public std::enable_shared_from_this<Goal> {
 public:
  Goal(std::string description, bool completed, int32_t currentAmount, int32_t requiredAmount);
  virtual ~Goal() = default;

  // The class name the goal is saved under.
  virtual const char* ClassName() const = 0;
  // Subscribes the goal to its event for good; each kind overrides it. The goal must be held by
  // a shared pointer: the event's list shares its ownership from then on.
  virtual void Init() {}

  int32_t CurrentAmount() const { return currentAmount; }
  // Changes the amount only while the requirement has not been reached, so a reached goal keeps
  // the first amount that reached it.
  void SetCurrentAmount(int32_t value);
  void Evaluate();
  void Complete() { Completed = true; }

  std::optional<std::string> Description;  // null in some saved files, and kept so
  bool Completed = false;
  int32_t RequiredAmount = 0;

 protected:
  // currentAmount + step, held within the int32 range: a file may carry any amount.
  int32_t AmountPlus(int64_t step) const;
  // This goal as the derived kind, for subscribing.
  template <class Kind>
  std::shared_ptr<Kind> Self() {
    return std::static_pointer_cast<Kind>(shared_from_this());
  }

  int32_t currentAmount = 0;

 private:
  friend struct SaveTable<Goal>;  // the saved members, the amount among them
};

}  // namespace floe
