#pragma once

#include <QByteArray>
#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>

// Shared helpers for files, secret files, the desktop's opener, external programs,
// pictures and a few small texts. They keep no state and turn failures into neutral
// results (false, -1, the empty text). The validators and network checks are in
// core/validators.

// ---- Files

// False when the file does not exist; otherwise whether deleting it worked.
bool deleteFileIfExists(const QString& path);
// Creates the folder (one level) when it is missing.
void ensureDirectory(const QString& path);
// True when the folder does not exist; otherwise removes it with everything below it and
// answers whether at least one entry was removed. False on an error.
bool removeDirTree(const QString& path);
// Copies the file over the target, up to 10 attempts with the pause (ms) after each one,
// the successful one included. The copy goes to a temporary file that replaces the target
// only when complete, so a failed copy never damages the old target.
bool copyFileWithRetry(const QString& source, const QString& target, int pauseMs);
// Moves the file over the target: renamed when both lie on one file system, otherwise
// copied as copyFileWithRetry(source, target, pauseMs) does and the source deleted. When
// every copy fails the source and the old target stay and the answer is false.
bool moveFile(const QString& source, const QString& target, int pauseMs = 1000);
// Replaces the file with the bytes; true when it exists afterwards and the write worked.
bool writeSmallFile(const QString& path, const QByteArray& bytes);
// At most the first 30 bytes of the file, up to the first zero byte; empty when missing.
QByteArray readSmallFile(const QString& path);
// The file (Windows-1250) read line by line, each line followed by one LF (CR LF reads as
// LF, so a final LF gives one more empty line); the empty text when it cannot be read.
QString readTextFile(const QString& path);
// The size in bytes of a regular file; -1 when there is none.
qint64 getFileSize(const QString& path);
// Loads a ".bmp" or ".jpg" picture (by the lower-cased extension). False for a missing
// file, any other extension, or a picture that cannot be decoded (logged for ".jpg").
// Callers show message 27 on false.
bool LoadPicture(const QString& path, QImage& picture);

// ---- Secrets

// The old reversible form of small secret files: bytes reversed, each lowered (scramble)
// or raised (unscramble) by one constant shift modulo 256. Still the form of the start-up
// password file, and read once from old mail password files.
QByteArray scrambleText(const QByteArray& text);
QByteArray unscrambleText(const QByteArray& text);
// Keeps a secret (the remembered mail password) in a file only the user may read (0600),
// whole and binary-safe. False when it could not be stored.
bool writeSecretFile(const QString& path, const QString& secret);
// The secret of the file; the empty text when it is missing. A file in the old scrambled
// form is read as such and rewritten in the new form.
QString readSecretFile(const QString& path);

// ---- Desktop and programs

// Hands a file or an address to the desktop's opener; a refusal is logged, nothing is
// reported to the caller.
void openFile(const QString& fileOrAddress);
void openMailTo(const QString& email);       // a new message to the address
void openWebPage(const QString& address);   // "http://" + address in the browser
// Runs a program with its argument list and waits at most timeoutMs. True when it ended
// by itself in time with exit code 0; its exit code is stored in exitCode when given.
// A start failure, a time-out (logged as 258, the program is stopped) or another exit code
// is logged and gives false.
bool executeExternalProgram(const QString& program, const QStringList& arguments, int timeoutMs,
                            int* exitCode = nullptr);

// ---- Small texts

// The character the process's number format puts before the fraction.
QString getDecimalSeparator();
bool containsText(const QString& text, const QString& part);  // exact, case-sensitive
QString getYearPart(const QString& text);                     // the first four characters
