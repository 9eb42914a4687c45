#pragma once

#include "platform/system/AtomicFile.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace platform {

// Raised when an INI file exists but cannot be read, or cannot be written.
class IniError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A Windows-format INI file in Windows-1250: "[Section]" lines open sections and
// "Key=Value" lines hold values. Sections and keys are matched without regard to case,
// as the Windows profile functions do; every other line is kept as it stands.
class IniDocument {
 public:
  // The longest value a read returns, as the profile functions' buffer allows.
  static constexpr int kMaxValueLength = 2047;

  // Reads the file; a missing file gives an empty document. Throws IniError when the
  // file exists but cannot be read.
  static IniDocument load(const QString& path);

  // The value of a key: blanks around it removed, one pair of enclosing quotes removed,
  // cut to kMaxValueLength characters. Nothing when the section or key is missing.
  std::optional<QString> value(const QString& section, const QString& key) const;

  // Sets a key, adding the key at the end of its section and the section at the end of
  // the file when they are missing. Throws IniError, changing nothing, when the section,
  // key or value holds a character that Windows-1250 has no byte for.
  void setValue(const QString& section, const QString& key, const QString& value);

  // Writes the whole file through a temporary file that replaces the old one, so a
  // failed write leaves the previous file intact; in a folder that takes no new file the
  // file is rewritten in place. A file that holds secrets is saved owner-only. Throws
  // IniError on failure.
  void save(const QString& path, FileAccess access = FileAccess::Keep) const;

 private:
  // Index of the "[section]" line, or -1.
  qsizetype findSection(const QString& section) const;
  // Index of the key's line inside the section starting at sectionLine, or -1.
  qsizetype findKey(qsizetype sectionLine, const QString& key) const;
  // Index one past the section's last line.
  qsizetype sectionEnd(qsizetype sectionLine) const;

  QStringList lines_;
};

}  // namespace platform
