#pragma once

#include <QString>
#include <QStringList>

// A purchaser typed as a tax number (NIP): the forms under which it may be stored, tried in
// this order: the trimmed text as typed, then with dashes inserted as XXX-XXX-XX-XX and as
// XXX-XX-XX-XXX. Dashes are only ever inserted, never removed, so a number typed with
// dashes finds only a number stored exactly so.
QStringList typedNipForms(const QString& text);

// The ident of the visible purchaser whose NIP is one of the typed text's forms (the first
// form that finds one wins); empty when none.
QString identOfTypedNip(const QString& text);
