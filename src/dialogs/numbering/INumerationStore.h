#pragma once

#include <QString>

class Numeration;
class QComboBox;

// Where the numbering window TFormNumeration keeps the schemes. Each operation tells the
// user itself why it refused.
class INumerationStore {
 public:
  virtual ~INumerationStore() = default;
  // Every scheme name by name; the former choice kept.
  virtual void fillSchemes(QComboBox* combo) = 0;
  virtual bool load(const QString& name, Numeration& scheme) = 0;
  // Inserts a new scheme or updates the stored one (a rename moves its sellers along).
  virtual bool save(Numeration& scheme) = 0;
  // After question 6, removes the scheme unless another seller in use has it.
  virtual bool remove(const QString& name, const QString& vendorIdent) = 0;
};

// The schemes of the business database (NUMERACJE).
class NumerationStore final : public INumerationStore {
 public:
  void fillSchemes(QComboBox* combo) override;
  bool load(const QString& name, Numeration& scheme) override;
  bool save(Numeration& scheme) override;
  bool remove(const QString& name, const QString& vendorIdent) override;
};
