#pragma once

// Pictures for printout tests: a logo in one colour to store with a seller, and the first
// page of a PDF as the user sees it, to tell which logo was printed.

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdlib>

// Two colours of logos that text and frames never have.
inline const QColor kLogoGreen(0x10, 0xa0, 0x30);
inline const QColor kLogoBlue(0x10, 0x30, 0xd0);

// A JPEG logo: a filled disc and the caption in the colour.
inline QByteArray colouredLogo(const QColor& colour, const QString& caption) {
  QImage image(480, 160, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setBrush(colour);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(QRectF(10, 20, 120, 120));
  painter.setPen(colour);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(56);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRectF(150, 20, 330, 120), Qt::AlignVCenter | Qt::AlignLeft, caption);
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", 90);
  return bytes;
}

// The first page of the PDF at 60 dpi (pdftoppm), also copied to the PNG path when given.
inline QImage firstPage(const QString& pdf, const QString& keepAs = {}) {
  QTemporaryDir dir;
  const QString prefix = dir.path() + QStringLiteral("/page");
  QProcess p;
  p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                       QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                       QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, prefix});
  p.waitForFinished(30000);
  const QString png = prefix + QStringLiteral(".png");
  if (!keepAs.isEmpty()) {
    QFile::remove(keepAs);
    QFile::copy(png, keepAs);
  }
  return QImage(png);
}

// How many pixels of the page are clearly of the colour's hue (logos, not black text).
inline int pixelsOf(const QImage& page, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (c.hsvSaturation() > 120 && c.value() > 80 && std::abs(c.hsvHue() - colour.hsvHue()) < 25) ++count;
    }
  return count;
}
