// The few operating-system services that the environment uses, with one form for each system.
#pragma once

#include <filesystem>
#include <memory>

#include "runtime/file.hpp"

namespace morw::env {

class SysInterface {
public:
    virtual ~SysInterface() = default;

    /// Creates every missing level of the path.
    virtual void createDirectories(const std::filesystem::path& path);
    /// False too when the path's status cannot be read.
    virtual bool isDirectory(const std::filesystem::path& path);
    /// Makes `linkPath` lead to `target`, on a system that keeps such links. A failure is ignored.
    virtual void link(const File& target, const File& linkPath) = 0;
};

namespace win {
class Sys final : public SysInterface {
public:
    void link(const File& /*target*/, const File& /*linkPath*/) override {}
};
}  // namespace win

namespace lin {
class Sys final : public SysInterface {
public:
    void link(const File& target, const File& linkPath) override;
};
}  // namespace lin

namespace andr {
class Sys final : public SysInterface {
public:
    void link(const File& /*target*/, const File& /*linkPath*/) override {}
};
}  // namespace andr

/// The services in use. Every build takes the Windows form, so that a log folder holds the same files everywhere.
class Sys {
public:
    explicit Sys(std::unique_ptr<SysInterface> implementation = std::make_unique<win::Sys>())
        : implementation_(std::move(implementation)) {}

    void createDirectories(const std::filesystem::path& path) { implementation_->createDirectories(path); }
    bool isDirectory(const std::filesystem::path& path) { return implementation_->isDirectory(path); }
    void link(const File& target, const File& linkPath) { implementation_->link(target, linkPath); }

private:
    std::unique_ptr<SysInterface> implementation_;
};

}  // namespace morw::env
