#pragma once

#include <QString>
#include <QStringList>

class BusinessWork;

// Goods-release notes merged into an invoice moved the stock already, so the invoice moves
// none (the skip-stock mark of its items). The invoice's save settles the notes in its own
// unit of work, as the user answered before the save: they are deleted with it, or kept
// with a link to it (table ZBIORCZE_FAKTURY) saying that the invoice now holds their stock.
// A linked note or invoice then moves no stock when it is deleted, so none comes back
// twice; the deletion drops the link, and the other document holds the stock alone again.

// In the invoice's unit: deletes the notes' items and rows (their stock stays with the
// invoice), or links each note still stored to the invoice. Throws when a statement fails.
void settleMergedNotes(BusinessWork& work, const QStringList& notes, const QString& invoice, bool deleteNotes);
// The goods-release list reads its rows again after notes were deleted with an invoice.
void showSettledNotes();

// Whether the deletion of the note or invoice must leave the stock alone: the note is
// linked to an invoice still stored, the invoice to notes still stored.
bool noteStockHeldByInvoice(const QString& note);
bool invoiceHoldsNotesStock(const QString& invoice);
// Drops the links of a note or an invoice being deleted, in its deletion's unit. Throws
// when the statement fails.
void forgetNoteLinks(BusinessWork& work, const QString& note);
void forgetInvoiceLinks(BusinessWork& work, const QString& invoice);
