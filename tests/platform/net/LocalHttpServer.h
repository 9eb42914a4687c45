#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>

// A stand-in HTTP server on 127.0.0.1 for tests: every request gets the same answer.
// It runs on the test's thread; the blocking calls under test keep that thread's event
// loop turning, so it answers while they wait. With silent set it accepts and never answers.
class LocalHttpServer : public QObject {
 public:
  explicit LocalHttpServer(QByteArray status = "200 OK", QByteArray contentType = "text/plain",
                           QByteArray body = QByteArray(), bool silent = false)
      : status_(std::move(status)), contentType_(std::move(contentType)), body_(std::move(body)), silent_(silent) {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
      }
    });
  }

  QString address() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }
  quint16 port() const { return server_.serverPort(); }
  int requests() const { return requests_; }

 private:
  void answer(QTcpSocket* socket) {
    request_ += socket->readAll();
    if (!request_.contains("\r\n\r\n")) return;
    request_.clear();
    ++requests_;
    if (silent_) return;
    QByteArray reply = "HTTP/1.1 " + status_ + "\r\n";
    if (!contentType_.isEmpty()) reply += "Content-Type: " + contentType_ + "\r\n";
    reply += "Content-Length: " + QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
    socket->write(reply);
    socket->disconnectFromHost();
  }

  QTcpServer server_;
  QByteArray status_;
  QByteArray contentType_;
  QByteArray body_;
  bool silent_;
  QByteArray request_;
  int requests_ = 0;
};
