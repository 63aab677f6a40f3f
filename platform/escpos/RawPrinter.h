#pragma once

#include <QByteArray>
#include <QString>

namespace escpos {

// Where a receipt printer takes its bytes, untouched by any driver: a CUPS queue set up
// raw (sent with lp), a printer on the network listening on a raw TCP port (9100 unless
// the address names another), or a device file (a USB or serial printer, /dev/usb/lp0).
struct PrinterAddress
{
    enum class Kind { None, Queue, Network, Device };
    Kind kind = Kind::None;
    QString target;   // the queue's name, "host" or "host:port", or the file's path

    static constexpr quint16 rawPort = 9100;
};

// Sends the bytes in full, or gives the reason they did not reach the printer (empty
// when they did). Waits at most a few seconds for a printer that does not answer.
QString sendRaw(const PrinterAddress& address, const QByteArray& bytes);

} // namespace escpos
