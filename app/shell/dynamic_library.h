// Binds a shared library at run time by its full path and finds an entry in
// it; the loader's failures are exceptions carrying the user's text.
#pragma once

#include <QLibrary>
#include <QString>
#include <memory>
#include <stdexcept>
#include <string>

namespace korva {

class EDLLError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class EInitError : public EDLLError {
 public:
  using EDLLError::EDLLError;
};
class EFileNotFoundError : public EDLLError {
 public:
  using EDLLError::EDLLError;
};
class EDLLNotOpenError : public EDLLError {
 public:
  using EDLLError::EDLLError;
};

class TDynamicLibrary {
 public:
  TDynamicLibrary() = default;
  ~TDynamicLibrary() { Unload(); }
  TDynamicLibrary(const TDynamicLibrary&) = delete;
  TDynamicLibrary& operator=(const TDynamicLibrary&) = delete;

  // Unloads a loaded library first.
  void SetLibraryName(const QString& path);
  const QString& LibraryName() const { return name_; }

  // Loads the library from its full path, never the search path. A missing
  // file raises EFileNotFoundError, one that does not load EInitError.
  void Load();
  bool IsLoaded() const { return library_ && library_->isLoaded(); }
  // The address of the export, null when there is none; EDLLNotOpenError
  // when the library is not loaded.
  QFunctionPointer GetEntry(const char* name);
  void Unload();
  // The loader's own reason for the last failure.
  QString ErrorString() const { return reason_; }

 private:
  QString name_;
  QString reason_;
  std::unique_ptr<QLibrary> library_;
};

} // namespace korva
