#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

// A stand-in print server on 127.0.0.1 for tests: it speaks as much of the printing
// protocol (IPP over HTTP) as the system's print client needs to list printers and to send
// a job. While it lives, CUPS_SERVER points the process's print client at it, so the
// program's own printer list and printing reach it instead of the machine's printers. It
// answers on a thread of its own, because the print client blocks the caller's thread.
// The print client reads the server's address once per process: one server per test.
class LocalPrintServer {
 public:
  struct Job {
    QString printer;
    int copies = 1;
    QByteArray document;  // the data of the job as sent (a PDF from Qt)
  };

  // printers: the queue names the server offers, in any order.
  explicit LocalPrintServer(QStringList printers);
  ~LocalPrintServer();
  LocalPrintServer(const LocalPrintServer&) = delete;
  LocalPrintServer& operator=(const LocalPrintServer&) = delete;

  // Replaces the queues the server offers (a printer removed or added meanwhile).
  void setPrinters(QStringList printers);
  // The jobs whose last document has arrived.
  std::vector<Job> jobs() const;

 private:
  struct Client;
  void run();
  bool answer(Client& client);
  QByteArray reply(const QByteArray& path, const QByteArray& request);

  QStringList printers_;
  int listener_ = -1;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<Job> jobs_;
  Job pending_;
  QByteArray oldServer_;
};
