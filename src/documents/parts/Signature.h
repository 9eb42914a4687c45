#pragma once

#include "core/memory/SmartClass.h"

#include <QImage>
#include <QString>

// The people and remarks printed on a document: the seller's signing person, the buyer's
// person and whether it is printed, the remarks and how they print (0 none, 1 the text,
// 2 a picture in their place). The issue tab owns one and every document built from it
// shares it (reference counted).
class signature : public ISmartClass {
 public:
  enum RemarksMode { NoRemarks = 0, TextRemarks = 1, PictureRemarks = 2 };

  // Empty texts, the buyer's person not printed, mode 0, no picture.
  signature() = default;
  signature(const QString& sellerPerson, const QString& buyerPerson, bool showBuyerPerson, const QString& remarks,
            int remarksMode);

  QString getSellerPerson() const { return sellerPerson_; }
  void setSellerPerson(const QString& person) { sellerPerson_ = person; }
  QString getBuyerPerson() const { return buyerPerson_; }
  void setBuyerPerson(const QString& person) { buyerPerson_ = person; }
  bool getShowBuyerPerson() const { return showBuyerPerson_; }
  void setShowBuyerPerson(bool show) { showBuyerPerson_ = show; }
  QString getRemarksText() const { return remarks_; }
  void setRemarks(const QString& remarks) { remarks_ = remarks; }
  void setRemarksMode(int mode) { remarksMode_ = mode; }
  const QImage& getPicture() const { return picture_; }
  void setPicture(const QImage& picture) { picture_ = picture; }

  // The buyer's person when it is printed (" " when it is printed but empty), else "".
  // Documents store it in IN_NAB.
  QString getPerson() const;
  // In mode 1 the remarks: as entered for Polish, for another language preceded by the
  // remarks caption of that language and followed by two blanks. "" in modes 0 and 2.
  QString getRemarks(int language) const;
  int getRemarksMode() const { return remarksMode_; }
  // The picture in its own format (PNG when it has none), for a BLOB column; empty without one.
  QByteArray pictureBytes() const;

 protected:
  ~signature() override = default;

 private:
  QString sellerPerson_;
  QString buyerPerson_;
  bool showBuyerPerson_ = false;
  QString remarks_;
  int remarksMode_ = NoRemarks;
  QImage picture_;
};
