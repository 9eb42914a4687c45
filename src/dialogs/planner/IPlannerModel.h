#pragma once

#include "records/planner/PlannerNotes.h"

#include <optional>

// What the planner asks of the stored notes.
class IPlannerModel {
 public:
  virtual ~IPlannerModel() = default;
  // The week's notes, its row made when missing; none when it could not be read.
  virtual std::optional<PlannerNotes::WeekNotes> openWeek(const PlannerWeek& week) = 0;
  // Stores the week's notes; false when they could not be stored.
  virtual bool saveWeek(const PlannerWeek& week, const PlannerNotes::WeekNotes& notes) = 0;
};

// The planner's model over table NOTES.
class PlannerModel final : public IPlannerModel {
 public:
  std::optional<PlannerNotes::WeekNotes> openWeek(const PlannerWeek& week) override {
    return PlannerNotes::openWeek(week);
  }
  bool saveWeek(const PlannerWeek& week, const PlannerNotes::WeekNotes& notes) override {
    return PlannerNotes::saveWeek(week, notes);
  }
};
