#pragma once
// The error numbers of the file functions. The editor's messages key on the
// Windows error numbers, so the file functions speak them too; errno is turned
// into one of them by the table in file_errors.cpp and nowhere else.
#include <string>

constexpr int ErrorSuccess = 0;
constexpr int ErrorFileNotFound = 2;
constexpr int ErrorPathNotFound = 3;
constexpr int ErrorTooManyOpenFiles = 4;
constexpr int ErrorAccessDenied = 5;
constexpr int ErrorInvalidHandle = 6;
constexpr int ErrorNotEnoughMemory = 8;
constexpr int ErrorNotSameDevice = 17;
constexpr int ErrorWriteFault = 29;
constexpr int ErrorReadFault = 30;
constexpr int ErrorSharingViolation = 32;
constexpr int ErrorLockViolation = 33;
constexpr int ErrorNotSupported = 50;
constexpr int ErrorDeviceNotExist = 55;
constexpr int ErrorFileExists = 80;
constexpr int ErrorDiskFull = 112;
constexpr int ErrorBusy = 170;
constexpr int ErrorFilenameTooLong = 206;
constexpr int ErrorFileTooLarge = 223;
constexpr int ErrorFileInvalid = 1006;
constexpr int ErrorIoDevice = 1117;
constexpr int ErrorTooManyLinks = 1142;
constexpr int ErrorCantResolveFilename = 1921;

// An errno with no Windows counterpart comes out as this base + errno. Bit 29
// is the one Windows leaves to applications, so such a number never equals a
// system error number, and the errno can still be read off the message
// ("I/O error 536870917" is 0x20000000 + 5, EIO).
constexpr int ErrorFromErrnoBase = 0x20000000;

// The system's own words for an error number that carries an errno (one
// with no Windows counterpart), as "Input/output error"; empty for any other.
std::string SystemErrorText(int error);
// What an error number of these functions means, in the system's words, for
// messages that are not the editor's: "Permission denied" for access denied.
std::string FileErrorText(int error);

// The Windows error number for `err`, which came from an operation on
// `fileName`. The name decides between "file not found" and "path not found":
// ENOENT says only that something on the path is missing.
int ErrorFromErrno(int err, const std::string& fileName);
