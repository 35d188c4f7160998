// Linked into the programs of a ThreadSanitizer build only (TUNECATCH_TSAN).
//
// Qt's own libraries are not built with ThreadSanitizer, so it cannot see the locks with
// which Qt hands a queued call from one thread to another: every queued signal and every
// QMetaObject::invokeMethod() across threads would be reported as a race between what the
// sending thread wrote before it and what the receiving thread reads in the call. This file
// tells ThreadSanitizer about that hand-over, and nothing else:
// - every signal emitted (Qt's signal spy callbacks) and every invokeMethod() of a functor
//   releases one common sync object on the sending thread;
// - the receiving thread acquires it before it handles a queued call (a QEvent::MetaCall);
// - a functor invoked with Qt::BlockingQueuedConnection releases it when it returns on the
//   receiving thread, and the waiting caller acquires it when it wakes.
// The over-approximation (one sync object for all queued calls) can hide a race only between
// a queued call's body and what another thread did before it last emitted or invoked;
// accesses from timers, sockets, plain threads and direct calls stay fully checked.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <dlfcn.h>

extern "C" {
void __tsan_acquire(void *addr);
void __tsan_release(void *addr);
void AnnotateIgnoreReadsBegin(const char *file, int line);
void AnnotateIgnoreReadsEnd(const char *file, int line);
}

// As declared by Qt's private qobject_p.h (Qt 6), which is not installed.
struct QSignalSpyCallbackSet {
    typedef void (*BeginCallback)(QObject *caller, int signal_or_method_index, void **argv);
    typedef void (*EndCallback)(QObject *caller, int signal_or_method_index);
    BeginCallback signal_begin_callback, slot_begin_callback;
    EndCallback signal_end_callback, slot_end_callback;
};
void qt_register_signal_spy_callbacks(QSignalSpyCallbackSet *callback_set);

namespace
{
char handOver;

void signalBegins(QObject *, int, void **)
{
    __tsan_release(&handOver);
}

bool eventNotified(void **data)
{
    const auto *event = static_cast<const QEvent *>(data[1]);
    // The event was made by the sending thread inside Qt: its type is read before the
    // hand-over is known.
    AnnotateIgnoreReadsBegin(__FILE__, __LINE__);
    const bool metaCall = event && event->type() == QEvent::MetaCall;
    AnnotateIgnoreReadsEnd(__FILE__, __LINE__);
    if (metaCall)
        __tsan_acquire(&handOver);
    return false;
}

// A functor's slot object wrapped, so that its call releases what it did when it returns.
class HandOverSlot final : public QtPrivate::QSlotObjectBase
{
public:
    explicit HandOverSlot(QtPrivate::QSlotObjectBase *slot) : QSlotObjectBase(&impl), inner(slot) {}

private:
    static void impl(int which, QSlotObjectBase *self, QObject *receiver, void **args, bool *ret)
    {
        __tsan_acquire(&handOver);
        auto *me = static_cast<HandOverSlot *>(self);
        switch (which) {
        case Destroy:
            me->inner->destroyIfLastRef();
            delete me;
            break;
        case Call:
            me->inner->call(receiver, args);
            __tsan_release(&handOver);
            break;
        case Compare:
            *ret = me->inner->compare(args);
            break;
        default:
            break;
        }
    }

    QtPrivate::QSlotObjectBase *inner;
};

QSignalSpyCallbackSet callbacks = {signalBegins, nullptr, nullptr, nullptr};

[[maybe_unused]] const bool installed = [] {
    qt_register_signal_spy_callbacks(&callbacks);
    QInternal::registerCallback(QInternal::EventNotifyCallback, eventNotified);
    return true;
}();
} // namespace

// Our own code calls this (QMetaObject::invokeMethod with a functor is a template in Qt's
// headers); the definition here is found first and hands over to Qt's.
bool QMetaObject::invokeMethodImpl(QObject *object, QtPrivate::QSlotObjectBase *slot,
                                   Qt::ConnectionType type, void *ret)
{
    using Real = bool (*)(QObject *, QtPrivate::QSlotObjectBase *, Qt::ConnectionType, void *);
    static const auto real = reinterpret_cast<Real>(
        dlsym(RTLD_NEXT, "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObject"
                         "BaseEN2Qt14ConnectionTypeEPv"));
    auto *wrapped = new HandOverSlot(slot);
    __tsan_release(&handOver);
    const bool invoked = real(object, wrapped, type, ret);
    __tsan_acquire(&handOver);
    return invoked;
}
