#pragma once

#include <QString>
#include <QStringList>

// Deleting stored documents from the archive's document sub-tabs (basic, goods-release,
// pro forma, purchase, corrections, advance, export, correcting notes, foreign).
//
// A document that another stored document depends on is refused: a correction of it (167),
// a later advance invoice continuing it (168), a cash receipt for it (169) or a correcting
// note for it (170), tested in the sub-tab's order. Every other document goes in one unit
// of work: its item rows, its header row and, in warehouse mode, the stock its items moved
// when it was saved, so that a failure keeps the document whole. Afterwards the numbering
// counters of the deleted kinds step back over the numbers no stored document carries.

// The first refusal of the document on the sub-tab: the message id (167, 168, 169, 170), 0
// when it may be deleted. A sub-tab without refusals answers 0.
int deletionRefusal(int subTab, const QString& number);

struct DeletionOutcome {
  QStringList deleted;   // the numbers deleted, in the order given
  QStringList refused;   // the numbers refused (their message was shown)
  bool failed = false;   // a deletion failed: logged, message 127 shown, the run ended there
  bool countersStepped = false;
};

// Deletes the documents of the numbers, in order, from the sub-tab's tables. A refused
// document shows its message with its number and the next one follows; a number no longer
// stored is passed over. A deletion that fails keeps that document, is logged, shows
// message 127 and ends the run; the documents deleted before it stay deleted. The counters
// step back afterwards: on the basic sub-tab for the kinds (RODZAJ) of the deleted documents
// (also after a failure), on the others for the sub-tab's kind unless the run failed; the
// goods-release sub-tab has no counter. An unknown sub-tab does nothing.
//
// Kept leaves the stock alone: goods-release notes merged into an invoice handed their
// stock movement on to it. A note kept after its merge and linked to its invoice (and that
// invoice) is deleted so whatever is asked for, and its links go with it (see MergedNotes).
enum class StockOnDeletion { MovedBack, Kept };
DeletionOutcome deleteArchivedDocuments(int subTab, const QStringList& numbers,
                                        StockOnDeletion stock = StockOnDeletion::MovedBack);

// The issue tab proposes its number anew after a deletion on the basic sub-tab, and only
// while its number is still the generated one (the user typed none of their own).
bool renewsIssueNumber(int subTab, const DeletionOutcome& outcome, bool numberIsGenerated);
