#pragma once

#include "documents/base/OutputMode.h"
#include "records/parties/Envelope.h"

#include <QDialog>

#include <memory>

class IEnvelopeModel;
class IIniFile;

namespace Envelope {
struct Data;
}

namespace Ui {
class TFormEnvelopeF;
}

// Envelope printing: a sender and a receiver (or every contractor of a group) chosen in the
// dialog, or a ready list of envelopes; the format, the layout on the envelope or on A4,
// the logo, the country and the printer. The options but the format are kept in the INI
// section "Koperty".
class TFormEnvelopeF : public QDialog {
  Q_OBJECT

 public:
  TFormEnvelopeF(QWidget* owner, IEnvelopeModel& model, IIniFile& ini);
  ~TFormEnvelopeF() override;

  // Single mode: the three boxes of the sender, the group and the receiver.
  void presetPeople(const QString& seller, const QString& receiver, const QString& group);
  // List mode: the envelopes are the list's.
  void setEnvelopeList(Envelope::PersonsList list);
  Envelope::Data readOptions() const;
  void output(OutputMode mode);

 public slots:
  void btnPodgladSmallClick();
  void btnDrukujSmallClick();
  void cbbGrupyChange();

 protected:
  void done(int result) override;

 private:
  void printList(OutputMode mode);
  void printSelected(OutputMode mode);
  void writeOptions();

  std::unique_ptr<Ui::TFormEnvelopeF> ui;
  IEnvelopeModel& model_;
  IIniFile& ini_;
  Envelope::PersonsList list_;
};

// Single mode, from the seller, contractor and contractor group given.
void showFormEnvelopeF(QWidget* owner, IIniFile& ini, const QString& seller, const QString& receiver,
                       const QString& group);
// List mode over the envelopes of the list.
void showFormEnvelopeFList(QWidget* owner, IIniFile& ini, Envelope::PersonsList list);
