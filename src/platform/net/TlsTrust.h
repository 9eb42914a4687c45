#pragma once

#include <QString>

namespace platform {

// The certificate authorities a TLS connection of the process trusts: by default the
// system's store; with a CA file set (PEM), that file instead. Certificates are checked
// either way: this only says against what. Safe on any thread.
void setTrustedCaFile(const QString& path);
QString trustedCaFile();

}  // namespace platform
