#pragma once

#include <QString>

// Deleting stored RR corrections (LUMENO_KORYG_RR with their items in WYST_POZYCJE_KORYG_RR).

// Deletes one correction: its item rows and its row in one unit of work, so that a
// correction is never left without its items or items without their correction. A number
// that is not stored deletes nothing. When either statement or the commit fails the
// correction stays whole and std::runtime_error is raised; corrections deleted before stay
// deleted.
void deleteRrCorrection(const QString& number);

// Steps the RR-correction counter ("/RR/KOR" numbers) of every numbering scheme back past
// the numbers of the current period that are no longer used.
void rollBackRrCorrectionNumbers();
