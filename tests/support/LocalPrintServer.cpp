/*
 * Answers IPP requests over HTTP on one thread, which polls the listening socket and the clients'
 * sockets. Received bytes gather in each client's buffer; answer() cuts whole HTTP requests from
 * it, and reply() parses the IPP body and builds the response. The queue names and finished jobs
 * are shared with the test's thread under mutex_, and stop_ ends the loop. All connections share
 * one pending_ job, so jobs have to be sent one after another.
 */
#include "LocalPrintServer.h"

#include <QtEndian>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

namespace {

// Operations and value tags of the printing protocol that the print client uses here.
enum Operation : quint16 {
  kPrintJob = 0x0002,
  kCreateJob = 0x0005,
  kSendDocument = 0x0006,
  kGetPrinterAttributes = 0x000B,
  kGetDefault = 0x4001,
  kGetPrinters = 0x4002,
};
constexpr char kOperationGroup = 0x01, kJobGroup = 0x02, kEndOfAttributes = 0x03, kPrinterGroup = 0x04;
constexpr char kInteger = 0x21, kBoolean = 0x22, kEnum = 0x23, kText = 0x41, kName = 0x42, kUri = 0x45,
               kCharset = 0x47, kLanguage = 0x48;

QByteArray number16(quint16 v) {
  QByteArray b(2, '\0');
  qToBigEndian(v, b.data());
  return b;
}
QByteArray number32(quint32 v) {
  QByteArray b(4, '\0');
  qToBigEndian(v, b.data());
  return b;
}
// Encodes tag, name length, name, value length and value, with both lengths as 16-bit big-endian
// numbers. For printer-state with the value 3 that is 23, 00 0D, the 13 letters of the name, 00
// 04, 00 00 00 03 in hexadecimal.
QByteArray attribute(char tag, const QByteArray& name, const QByteArray& value) {
  return QByteArray(1, tag) + number16(quint16(name.size())) + name + number16(quint16(value.size())) + value;
}

// The attributes of a request by name (the first value of each), and the data after them.
struct Request {
  quint16 version = 0x0200;
  quint16 operation = 0;
  quint32 id = 0;
  std::vector<std::pair<QByteArray, QByteArray>> attributes;
  QByteArray data;

  QByteArray value(const char* name) const {
    for (const auto& [n, v] : attributes)
      if (n == name) return v;
    return {};
  }
};

Request parse(const QByteArray& body) {
  Request r;
  // The fixed header is 8 bytes: version, operation and request id. A shorter body keeps operation
  // 0, which reply() answers without printers or jobs.
  if (body.size() < 8) return r;
  r.version = qFromBigEndian<quint16>(body.constData());
  r.operation = qFromBigEndian<quint16>(body.constData() + 2);
  r.id = qFromBigEndian<quint32>(body.constData() + 4);
  int at = 8;
  while (at < body.size()) {
    const char tag = body[at++];
    if (tag == kEndOfAttributes) break;
    // A group tag is a single byte with no name or value after it, so reading goes on at the next
    // byte.
    if (tag < 0x10) continue;  // the start of a group
    if (at + 2 > body.size()) break;
    const int nameLength = qFromBigEndian<quint16>(body.constData() + at);
    const QByteArray name = body.mid(at + 2, nameLength);
    at += 2 + nameLength;
    if (at + 2 > body.size()) break;
    const int valueLength = qFromBigEndian<quint16>(body.constData() + at);
    // An empty name marks a further value of the attribute before it. It is skipped, but its
    // length still moves the position on.
    if (!name.isEmpty()) r.attributes.emplace_back(name, body.mid(at + 2, valueLength));
    at += 2 + valueLength;
  }
  r.data = body.mid(at);
  return r;
}

// The body of a chunked HTTP message that starts at from; false while it is incomplete.
bool dechunk(const QByteArray& buffer, int from, QByteArray& body, int& end) {
  // Decoding starts afresh on each call, because an earlier call may have stopped halfway through
  // an incomplete message.
  body.clear();
  int at = from;
  for (;;) {
    const int lineEnd = buffer.indexOf("\r\n", at);
    if (lineEnd < 0) return false;
    // The size is hexadecimal and may be followed by an extension after a semicolon: "1a;x=1"
    // gives 26.
    const int size = buffer.mid(at, lineEnd - at).split(';').first().trimmed().toInt(nullptr, 16);
    at = lineEnd + 2;
    if (size == 0) {
      const int trailerEnd = buffer.indexOf("\r\n", at);
      if (trailerEnd < 0) return false;
      // The end lies past the closing empty line, so what follows in the buffer is the start of
      // the next request.
      end = trailerEnd + 2;
      return true;
    }
    // The 2 counts the line break that closes the chunk's data.
    if (buffer.size() < at + size + 2) return false;
    body += buffer.mid(at, size);
    at += size + 2;
  }
}

void sendAll(int socket, const QByteArray& bytes) {
  qsizetype sent = 0;
  while (sent < bytes.size()) {
    // One send may take only part of the bytes, hence the loop. MSG_NOSIGNAL keeps a connection
    // closed by the client from ending the whole test process with SIGPIPE.
    const ssize_t n = ::send(socket, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += n;
  }
}

}  // namespace

struct LocalPrintServer::Client {
  int socket = -1;
  QByteArray buffer;
  bool continued = false;  // "100 Continue" sent for the request being read
};

LocalPrintServer::LocalPrintServer(QStringList printers) : printers_(std::move(printers)) {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free port; getsockname() then reads it back for CUPS_SERVER.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("the stand-in print server cannot listen");
  oldServer_ = qgetenv("CUPS_SERVER");
  qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(ntohs(address.sin_port)));
  // The thread starts last, when the socket listens and the members it uses are set.
  thread_ = std::thread([this] { run(); });
}

LocalPrintServer::~LocalPrintServer() {
  // The loop sees the flag after at most one poll timeout of 50 ms when idle. The listener is
  // closed only after the join, since the thread still polls it until then.
  stop_ = true;
  thread_.join();
  ::close(listener_);
  if (oldServer_.isEmpty()) qunsetenv("CUPS_SERVER");
  else qputenv("CUPS_SERVER", oldServer_);
}

void LocalPrintServer::setPrinters(QStringList printers) {
  std::lock_guard<std::mutex> lock(mutex_);
  printers_ = std::move(printers);
}

std::vector<LocalPrintServer::Job> LocalPrintServer::jobs() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return jobs_;
}

void LocalPrintServer::run() {
  std::vector<std::unique_ptr<Client>> clients;
  while (!stop_) {
    std::vector<pollfd> watched{{listener_, POLLIN, 0}};
    for (const auto& c : clients) watched.push_back({c->socket, POLLIN, 0});
    if (::poll(watched.data(), watched.size(), 50) <= 0) continue;
    if (watched[0].revents & POLLIN) {
      auto client = std::make_unique<Client>();
      client->socket = ::accept(listener_, nullptr, nullptr);
      if (client->socket >= 0) clients.push_back(std::move(client));
    }
    // Entry 0 is the listener, so entry i belongs to client i - 1. A client accepted just above
    // has no entry yet and is read in the next round.
    for (size_t i = 1; i < watched.size(); ++i) {
      if (!(watched[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      Client& c = *clients[i - 1];
      char chunk[65536];
      const ssize_t n = ::recv(c.socket, chunk, sizeof chunk, 0);
      // The comma appends the new bytes before answer() looks at the buffer. Zero bytes mean that
      // the client closed the connection.
      if (n <= 0 || !answer((c.buffer.append(chunk, n), c))) {
        ::close(c.socket);
        // Only marked here and erased after the loop, because erasing now would shift the clients
        // against their poll entries.
        c.socket = -1;
      }
    }
    std::erase_if(clients, [](const auto& c) { return c->socket < 0; });
  }
  for (const auto& c : clients) ::close(c->socket);
}

// Answers every complete request in the client's buffer; false when the client must go.
bool LocalPrintServer::answer(Client& c) {
  // One read can bring several requests, or only a part of one. Returning true with an incomplete
  // request leaves its bytes in the buffer until more arrive.
  for (;;) {
    const int headerEnd = c.buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) return true;
    const QList<QByteArray> lines = c.buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() < 2) return false;
    qsizetype contentLength = 0;
    bool chunked = false, expectContinue = false;
    for (const QByteArray& line : lines.mid(1)) {
      const qsizetype colon = line.indexOf(':');
      if (colon < 0) continue;
      const QByteArray key = line.left(colon).trimmed().toLower();
      const QByteArray value = line.mid(colon + 1).trimmed().toLower();
      if (key == "content-length") contentLength = value.toLongLong();
      if (key == "transfer-encoding" && value.contains("chunked")) chunked = true;
      if (key == "expect" && value.contains("100-continue")) expectContinue = true;
    }
    // A client that expects this holds its body back until it comes. The headers are parsed again
    // after each read, so the flag keeps the line from being sent twice for one request.
    if (expectContinue && !c.continued) {
      sendAll(c.socket, "HTTP/1.1 100 Continue\r\n\r\n");
      c.continued = true;
    }
    const int bodyStart = headerEnd + 4;
    QByteArray body;
    int end = 0;
    if (chunked) {
      if (!dechunk(c.buffer, bodyStart, body, end)) return true;
    } else {
      if (c.buffer.size() < bodyStart + contentLength) return true;
      body = c.buffer.mid(bodyStart, contentLength);
      end = int(bodyStart + contentLength);
    }
    c.buffer.remove(0, end);
    c.continued = false;
    if (requestLine[0] != "POST") {
      sendAll(c.socket, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
      continue;
    }
    const QByteArray ipp = reply(requestLine[1], body);
    sendAll(c.socket, "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " +
                          QByteArray::number(ipp.size()) + "\r\n\r\n" + ipp);
  }
}

QByteArray LocalPrintServer::reply(const QByteArray& path, const QByteArray& body) {
  const Request request = parse(body);
  // The response repeats the request's version and id, by which the client matches it; the 0
  // between them is the status for success, given to every operation.
  QByteArray out = number16(request.version) + number16(0) + number32(request.id);
  out += QByteArray(1, kOperationGroup) + attribute(kCharset, "attributes-charset", "utf-8") +
         attribute(kLanguage, "attributes-natural-language", "en");
  const auto printerGroup = [&](const QString& name) {
    const QByteArray n = name.toUtf8();
    out += QByteArray(1, kPrinterGroup) + attribute(kName, "printer-name", n) +
           attribute(kUri, "printer-uri-supported", "ipp://127.0.0.1/printers/" + n) +
           attribute(kEnum, "printer-type", number32(0x1006)) + attribute(kEnum, "printer-state", number32(3)) +
           attribute(kBoolean, "printer-is-accepting-jobs", QByteArray(1, '\1')) + attribute(kText, "printer-info", n);
  };
  const auto jobGroup = [&] {
    out += QByteArray(1, kJobGroup) + attribute(kInteger, "job-id", number32(7)) +
           attribute(kUri, "job-uri", "ipp://127.0.0.1/jobs/7") + attribute(kEnum, "job-state", number32(3));
  };
  // The queue a job goes to: the request's path, or its printer's address.
  const QByteArray uri = request.value("printer-uri");
  const QByteArray queue = path.startsWith("/printers/") ? path.mid(10) : uri.mid(uri.lastIndexOf('/') + 1);
  std::lock_guard<std::mutex> lock(mutex_);
  switch (request.operation) {
    case kGetPrinters:
      for (const QString& name : printers_) printerGroup(name);
      break;
    case kGetPrinterAttributes:
      // An unknown queue gets a response without a printer group, though its status still says
      // success.
      if (printers_.contains(QString::fromUtf8(queue))) printerGroup(QString::fromUtf8(queue));
      break;
    case kCreateJob:
    case kPrintJob:
    case kSendDocument: {
      // A new job replaces the pending one. Send-Document keeps it, so the queue and the copies
      // come from the Create-Job before it.
      if (request.operation != kSendDocument) {
        pending_ = Job{QString::fromUtf8(queue), 1, {}};
        const QByteArray copies = request.value("copies");
        // The number of copies is a 4-byte integer; when it is missing, the job keeps 1.
        if (copies.size() == 4) pending_.copies = int(qFromBigEndian<quint32>(copies.constData()));
      }
      pending_.document += request.data;
      const QByteArray last = request.value("last-document");
      // Print-Job brings its whole document at once. After Create-Job, the job is finished only by
      // the Send-Document whose last-document is true; the data of earlier ones is joined in
      // pending_.
      if (request.operation == kPrintJob || (last.size() == 1 && last[0] != 0)) jobs_.push_back(pending_);
      jobGroup();
      break;
    }
    case kGetDefault:
    default:
      break;
  }
  out += kEndOfAttributes;
  return out;
}
