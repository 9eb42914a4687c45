#pragma once

#include <QString>

// The application log: the file "logs" in the data folder, in Windows-1250, one line per
// call, opened and closed for every line so that it survives a crash and can be copied or
// mailed while the program runs. Each level is off (0), on (1) or on with a message box (2).
class ILogging {
 public:
  virtual void error(const QString& text) = 0;
  virtual void debug(const QString& text) = 0;

 protected:
  virtual ~ILogging() = default;
};

class Logging final : public ILogging {
 public:
  void init(const QString& path, int errorMode, int debugMode);
  void error(const QString& text) override;
  void debug(const QString& text) override;

 private:
  void write(const char* level, const QString& text) const;

  QString path_;
  int errorMode_ = 0;
  int debugMode_ = 0;
};

// Sets the path and the two modes of the one log of the process; lines logged before
// are dropped.
void initLogging(const QString& path, int errorMode, int debugMode);
// The one log of the process; it lives until the process ends and nobody frees it.
ILogging& getLogging();
