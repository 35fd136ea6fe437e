/*
 * Shows desktop notifications through libnotify, whose state belongs to the process and not to the
 * object. The constructor starts that state and the destructor ends it. Show is static and asks
 * the library itself whether it is running, so without a started service it returns quietly.
 */
#include "engine/platform/DesktopNotifier.h"

#include <libnotify/notify.h>

#include <memory>

#include "engine/base/Log.h"

namespace ember {
namespace {

struct ObjectUnref {
    void operator()(NotifyNotification* notification) const { g_object_unref(notification); }
};

struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};

}  // namespace

DesktopNotifier::DesktopNotifier(const std::string& appName) {
    if (!notify_init(appName.c_str())) {
        Log::Info("The desktop has no notification service, so reminders are only logged.");
    }
}

DesktopNotifier::~DesktopNotifier() {
    if (notify_is_initted()) {
        notify_uninit();
    }
}

void DesktopNotifier::Show(const std::string& title, const std::string& text) {
    if (!notify_is_initted()) {
        return;
    }
    const std::unique_ptr<NotifyNotification, ObjectUnref> notification(
        notify_notification_new(title.c_str(), text.c_str(), nullptr));
    GError* raw = nullptr;
    if (!notify_notification_show(notification.get(), &raw)) {
        // libnotify allocates the error and leaves it to the caller, so the guard must free it
        // with g_error_free.
        const std::unique_ptr<GError, ErrorFree> error(raw);
        Log::Warning("A notification could not be shown: " +
                     std::string(error ? error->message : "no reason"));
    }
}

}  // namespace ember
