/*
 * Holds at most one QLibrary at a time. The name is set first, Load binds it and GetEntry resolves
 * exports from it. Each failure keeps the loader's text for ErrorString.
 */
#include "app/shell/dynamic_library.h"

#include <QFileInfo>

namespace korva {

void TDynamicLibrary::SetLibraryName(const QString& path) {
  Unload();
  name_ = path;
}

void TDynamicLibrary::Load() {
  if (IsLoaded()) return;
  const QFileInfo file(name_);
  // A relative path is refused before QLibrary sees it, so the loader never searches its own
  // paths.
  if (!file.isAbsolute() || !file.isFile()) {
    reason_ = "Cannot find " + name_;
    throw EFileNotFoundError("Library could not be located");
  }
  library_ = std::make_unique<QLibrary>(file.absoluteFilePath());
  if (!library_->load()) {
    reason_ = library_->errorString();
    // The failed QLibrary is dropped, so IsLoaded reports false afterwards.
    library_.reset();
    throw EInitError("Library failed to properly initialize");
  }
}

QFunctionPointer TDynamicLibrary::GetEntry(const char* name) {
  if (!IsLoaded()) throw EDLLNotOpenError("Library is not open");
  QFunctionPointer entry = library_->resolve(name);
  if (!entry) reason_ = library_->errorString();
  return entry;
}

void TDynamicLibrary::Unload() {
  if (!library_) return;
  library_->unload();
  library_.reset();
}

} // namespace korva
