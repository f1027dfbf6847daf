#pragma once

#include "platform/system/Exception.h"

#include <string>

/// The failures of the archive container and its methods.
namespace pelmora {

/// Never leaves the archive, which then stores the member as it is.
class EUnableToCompress : public Exception {
public:
    EUnableToCompress() : Exception("Could not compress data, will store instead") {}
};

class EInsufficientDiskSpace : public Exception {
public:
    EInsufficientDiskSpace() : Exception("Disk protected or full during compression") {}
};

class EUnrecognizedCompressionMethod : public Exception {
public:
    explicit EUnrecognizedCompressionMethod(const std::string& id)
        : Exception("Unrecognized compression method: \"" + id + "\" in header")
    {
    }
};

class EInvalidHeaderArchiveType : public Exception {
public:
    EInvalidHeaderArchiveType() : Exception("Archive type must be caMulti") {}
};

class EInvalidHeader : public Exception {
public:
    EInvalidHeader() : Exception("Can't recognize compressed file header") {}
    /// For a header that is recognised but holds what no archive may.
    explicit EInvalidHeader(const std::string& message) : Exception(message) {}
};

class EBadChecksum : public Exception {
public:
    EBadChecksum() : Exception("Bad checksum during expansion -- data may be invalid") {}
    /// For a member that expands to more than it claims, which no sum needs to tell.
    explicit EBadChecksum(std::size_t claimedSize)
        : Exception("Archive member is damaged: it expands to more than its " + std::to_string(claimedSize) +
                    " bytes")
    {
    }
};

class EInvalidKey : public Exception {
public:
    EInvalidKey() : Exception("File locked -- valid key required") {}
};

class ELZHBadDecodeTable : public Exception {
public:
    ELZHBadDecodeTable() : Exception("Bad decode table in archive!") {}
};

} // namespace pelmora
