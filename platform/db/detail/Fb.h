#pragma once

// The one place that includes the Firebird OO API. Nothing outside platform/db
// includes this header.

#include "platform/db/DatabaseError.h"

#include <firebird/Interface.h>
#include <utility>

namespace db::detail {

Firebird::IMaster* master();
Firebird::IUtil* util();

// The error of a failed call, with the server's text and primary code.
DatabaseError toDatabaseError(Firebird::IStatus* status);

// Runs f and turns a Firebird failure into a DatabaseError.
template <class F>
decltype(auto) guarded(F&& f)
{
    try {
        return std::forward<F>(f)();
    } catch (const Firebird::FbException& e) {
        throw toDatabaseError(e.getStatus());
    }
}

// A status vector that throws on error and gives its IStatus back when done.
class Status : public Firebird::ThrowStatusWrapper
{
public:
    Status() : ThrowStatusWrapper(master()->getStatus()) {}
    ~Status() { dispose(); }
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;
};

// How each kind of interface is let go when its owner drops it without having
// closed it: the closing call on a best-effort status, then release() if that
// failed (a successful close, free, commit or detach releases the interface).
template <class T>
struct Ending
{
    static void end(T* p) { p->release(); }
};

template <class T, class Close>
void closeOrRelease(T* p, Close close)
{
    Firebird::CheckStatusWrapper status(master()->getStatus());
    close(p, &status);
    if (status.getState() & Firebird::IStatus::STATE_ERRORS)
        p->release();
    status.dispose();
}

template <>
struct Ending<Firebird::IAttachment>
{
    static void end(Firebird::IAttachment* p)
    {
        closeOrRelease(p, [](auto* a, auto* s) { a->detach(s); });
    }
};

template <>
struct Ending<Firebird::ITransaction>
{
    static void end(Firebird::ITransaction* p)
    {
        closeOrRelease(p, [](auto* t, auto* s) { t->rollback(s); });
    }
};

template <>
struct Ending<Firebird::IStatement>
{
    static void end(Firebird::IStatement* p)
    {
        closeOrRelease(p, [](auto* st, auto* s) { st->free(s); });
    }
};

template <>
struct Ending<Firebird::IResultSet>
{
    static void end(Firebird::IResultSet* p)
    {
        closeOrRelease(p, [](auto* r, auto* s) { r->close(s); });
    }
};

// A blob left open is one whose writing or reading failed half-way: cancelled, so a
// half-written blob is not kept.
template <>
struct Ending<Firebird::IBlob>
{
    static void end(Firebird::IBlob* p)
    {
        closeOrRelease(p, [](auto* b, auto* s) { b->cancel(s); });
    }
};

template <>
struct Ending<Firebird::IEvents>
{
    static void end(Firebird::IEvents* p)
    {
        closeOrRelease(p, [](auto* e, auto* s) { e->cancel(s); });
    }
};

template <>
struct Ending<Firebird::IService>
{
    static void end(Firebird::IService* p)
    {
        closeOrRelease(p, [](auto* s, auto* st) { s->detach(st); });
    }
};

template <>
struct Ending<Firebird::IXpbBuilder>
{
    static void end(Firebird::IXpbBuilder* p) { p->dispose(); }
};

// A move-only owner of one Firebird interface.
template <class T>
class Handle
{
public:
    Handle() = default;
    explicit Handle(T* p) : m_p(p) {}
    ~Handle() { reset(); }
    Handle(Handle&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
    Handle& operator=(Handle&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_p = std::exchange(other.m_p, nullptr);
        }
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

    void reset(T* p = nullptr)
    {
        if (m_p)
            Ending<T>::end(m_p);
        m_p = p;
    }
    // After a successful close, commit, free or detach: the interface is gone.
    void forget() { m_p = nullptr; }

private:
    T* m_p = nullptr;
};

} // namespace db::detail
