/*
 * Installs a Qt message handler that drops every message but fatal ones, which it writes to
 * standard error and flushes with std::endl.
 */
#include "data/library_messages.h"

#include <QString>
#include <QtGlobal>
#include <iostream>

namespace klimora {
namespace {

void KeepOnlyFatalMessages(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
    if (type == QtFatalMsg) std::cerr << text.toStdString() << std::endl;
}

}  // namespace

void SilenceLibraryMessages() {
    qInstallMessageHandler(&KeepOnlyFatalMessages);
}

}  // namespace klimora
