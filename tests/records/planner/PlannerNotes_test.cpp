// The planner's notes in NOTES: a week's row made when it is first shown, the seven notes
// stored and read back, and the note of a day read from its week's row.

#include "RecordsFixture.h"

#include "records/planner/PlannerNotes.h"

namespace {

class PlannerNotesTest : public RecordsFixture {};

TEST_F(PlannerNotesTest, AWeekIsMadeWhenFirstShownAndKeepsItsNotes) {
  const PlannerWeek week = PlannerWeek::of(QDate(2019, 6, 5));
  const std::optional<PlannerNotes::WeekNotes> empty = PlannerNotes::openWeek(week);
  ASSERT_TRUE(empty.has_value());
  for (const QString& note : *empty) EXPECT_TRUE(note.isEmpty());
  EXPECT_EQ(count(QStringLiteral("NOTES WHERE DATA = ?"), {QDate(2019, 6, 9)}), 1);

  PlannerNotes::WeekNotes notes;
  notes[2] = QStringLiteral("Odebrać części\nZadzwonić do pana Żółtka");
  notes[6] = QStringLiteral("Niedziela");
  ASSERT_TRUE(PlannerNotes::saveWeek(week, notes));
  EXPECT_EQ(PlannerNotes::openWeek(week), notes);
  EXPECT_EQ(PlannerNotes::noteOf(QDate(2019, 6, 5)), notes[2]);
  EXPECT_EQ(PlannerNotes::noteOf(QDate(2019, 6, 6)), QString());
  EXPECT_EQ(PlannerNotes::noteOf(QDate(2019, 6, 12)), QString());  // no row for that week
  // A row kept under another day than a Sunday is never read.
  exec(QStringLiteral("INSERT INTO NOTES (DATA, SR) VALUES ('2019-06-12', 'zły klucz')"));
  EXPECT_EQ(PlannerNotes::noteOf(QDate(2019, 6, 12)), QString());
}

}  // namespace
