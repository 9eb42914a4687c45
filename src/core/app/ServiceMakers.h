#pragma once

#include <functional>
#include <memory>

class IConfiguration;
class IExportImport;
class IIniFile;
class ILogging;
class IMailService;

// A service of a layer above the core that the application object owns: freed through the
// maker's own deleter, so the core needs no more than the service's name.
template <class T>
using ServiceHandle = std::unique_ptr<T, std::function<void(T*)>>;

// How the mail and the backup service are made. They belong to the online layer, yet the
// application object makes them at their place in the start-up order and frees them at
// theirs; the program's entry registers the makers before the start. Without a maker the
// service is absent (null in AppServices).
struct ServiceMakers {
  std::function<ServiceHandle<IMailService>(ILogging& log)> mailService;
  std::function<ServiceHandle<IExportImport>(IConfiguration* configuration, ILogging* log, IIniFile* iniFile)>
      exportImport;
};

// The makers of the process.
ServiceMakers& serviceMakers();
