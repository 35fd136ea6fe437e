#pragma once

#include <string>

namespace ember {

/// The desktop's notification service, for as long as one of these exists.
class DesktopNotifier {
public:
    /// Under that application name.
    explicit DesktopNotifier(const std::string& appName);
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;
    ~DesktopNotifier();

    /// Shows a notification at once. Without a notification service, it only logs why.
    static void Show(const std::string& title, const std::string& text);
};

}  // namespace ember
