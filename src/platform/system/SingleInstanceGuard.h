#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

namespace platform {

// Lets one instance of the program run per user: a lock file marks the running instance,
// and a local socket of the same name lets a second start ask it to come to the front.
// A lock left behind by a killed process is recognised by its dead process id and taken over.
class SingleInstanceGuard : public QObject {
  Q_OBJECT

 public:
  // folder: where the lock file and the socket live; name: the guard's name.
  SingleInstanceGuard(const QString& folder, const QString& name, QObject* parent = nullptr);
  ~SingleInstanceGuard() override;

  // True when this process now holds the guard. False when another instance holds it;
  // that instance has then been asked to raise its main window.
  bool acquire();

  // Releases the guard so that a new instance may start.
  void releaseGuard();

  bool isHeld() const { return held_; }
  QString lockFilePath() const { return lockPath_; }

 signals:
  // A second start asked this instance to bring its main window to the front.
  void raiseRequested();

 private:
  void listen();
  void notifyRunningInstance() const;

  QString lockPath_;
  QString socketPath_;
  QLockFile lock_;
  std::unique_ptr<QLocalServer> server_;
  bool held_ = false;
};

}  // namespace platform
