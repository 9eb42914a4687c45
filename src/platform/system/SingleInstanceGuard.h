#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <memory>

namespace platform {

// Lets one instance of the program run on a data folder: the running instance holds a lock
// on the folder itself (the folder opened for reading, so no file is made and a folder that
// cannot be written takes it too). The system drops the lock when the process ends, also
// when it is killed, so nothing a dead instance left can block the next start. A local
// socket lets a second start on the same temporary folder ask the first to come to the front.
class SingleInstanceGuard : public QObject {
  Q_OBJECT

 public:
  // lockedFolder: the folder the instance works on; socketFolder: where the socket lives;
  // name: the socket's name.
  SingleInstanceGuard(const QString& lockedFolder, const QString& socketFolder, const QString& name,
                      QObject* parent = nullptr);
  ~SingleInstanceGuard() override;

  // True when this process now holds the guard. False when another instance holds it;
  // that instance has then been asked to raise its main window.
  bool acquire();

  // Releases the guard so that a new instance may start.
  void releaseGuard();

  bool isHeld() const { return folderHandle_ >= 0; }

 signals:
  // A second start asked this instance to bring its main window to the front.
  void raiseRequested();

 private:
  void listen();
  void notifyRunningInstance() const;

  QString lockedFolder_;
  QString socketPath_;
  // The open folder that carries the lock while it is held; -1 otherwise.
  int folderHandle_ = -1;
  std::unique_ptr<QLocalServer> server_;
};

}  // namespace platform
