#include "support/DiskFault.h"

#include <algorithm>
#include <cerrno>
#include <sys/types.h>

namespace pelmora::test {

namespace {

struct Plan {
    int stepsLeft = 0;
    bool struck = false;
    std::size_t writeLimit = std::numeric_limits<std::size_t>::max();
} plan;

bool StepFails(int error)
{
    if (plan.stepsLeft == 0 || --plan.stepsLeft > 0)
        return false;
    plan.struck = true;
    errno = error;
    return true;
}

} // namespace

DiskFault::DiskFault(int failingStep, std::size_t writeLimit)
{
    plan = {failingStep, false, writeLimit};
}

DiskFault::~DiskFault()
{
    plan = {};
}

bool DiskFault::Struck() const
{
    return plan.struck;
}

extern "C" {

ssize_t __real_write(int file, const void* bytes, std::size_t count);
int __real_fsync(int file);
int __real_rename(const char* from, const char* to);

ssize_t __wrap_write(int file, const void* bytes, std::size_t count)
{
    return StepFails(ENOSPC) ? -1 : __real_write(file, bytes, std::min(count, plan.writeLimit));
}

int __wrap_fsync(int file)
{
    return StepFails(EIO) ? -1 : __real_fsync(file);
}

int __wrap_rename(const char* from, const char* to)
{
    return StepFails(EIO) ? -1 : __real_rename(from, to);
}

} // extern "C"

} // namespace pelmora::test
