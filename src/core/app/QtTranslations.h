#pragma once

class QCoreApplication;

// Loads the Polish translations of Qt's own texts (file dialogs, question boxes, standard
// buttons) from Qt's translations folder, so that those dialogs speak Polish as the rest
// of the program does. The translator belongs to the application. False, with nothing
// changed, when the translations are not installed (Debian: qt6-translations-l10n).
bool installQtPolishTranslations(QCoreApplication& application);
