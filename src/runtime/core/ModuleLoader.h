#pragma once
// Loading a library by path and finding an entry point in it. The library
// stays loaded for the life of the process (its code may still run from
// objects it made), so unloading is never done here.
#include <QString>

namespace rt {

class ModuleLoader {
public:
    // Loads the library at `path`; false, with the reason in error(), when
    // it is missing or cannot be loaded.
    bool load(const QString& path);
    // The address of the C entry point of that name, or nullptr (reason in
    // error()) when the library is not loaded or does not export it.
    void* resolve(const char* symbol);
    QString error() const { return m_error; }
    QString path() const { return m_path; }
    bool isLoaded() const { return m_handle != nullptr; }

private:
    void* m_handle = nullptr;
    QString m_path;
    QString m_error;
};

} // namespace rt
