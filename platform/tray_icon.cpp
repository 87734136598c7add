#include "platform/tray_icon.h"

#include "platform/dialogs.h"
#include "platform/text.h"

#include <QCursor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>

namespace platform {

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");

// The atom of the XEmbed tray selection of the program's screen
// (_NET_SYSTEM_TRAY_S<screen>) on Qt's own connection to the X server; XCB_NONE
// without an X connection.
xcb_atom_t XEmbedTraySelection(xcb_connection_t* connection) {
  // The screen $DISPLAY names, which Qt opens.
  char* host = nullptr;
  int display = 0, screen = 0;
  if (xcb_parse_display(nullptr, &host, &display, &screen)) std::free(host);
  const std::string name = "_NET_SYSTEM_TRAY_S" + std::to_string(screen);
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.c_str()), nullptr);
  if (!atom) return XCB_NONE;
  const xcb_atom_t selection = atom->atom;
  std::free(atom);
  return selection;
}

// An X client holds the XEmbed tray selection; the selection's atom is looked
// up once and kept in `selection`, as the tray is looked for again and again.
bool XEmbedTrayRuns(uint32_t& selection) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return false;
  xcb_connection_t* connection = x11->connection();
  if (selection == XCB_NONE) selection = XEmbedTraySelection(connection);
  if (selection == XCB_NONE) return false;
  xcb_get_selection_owner_reply_t* owner =
      xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
  const bool owned = owner && owner->owner != XCB_NONE;
  std::free(owner);
  return owned;
}

}  // namespace

std::string CutTip(const std::string& tip) { return tip.size() > kTipLimit ? tip.substr(0, kTipLimit) : tip; }

TrayIcon::TrayIcon(QObject* parent) : QObject(parent) {
  connect(&trayWatch_, &QTimer::timeout, this, &TrayIcon::WatchTray);
}

TrayIcon::~TrayIcon() { Remove(); }

// Asked only once the icon is made: before, the question itself would fix Qt's
// choice of tray.
bool TrayIcon::Docked() const { return tray_ && tray_->isVisible() && QSystemTrayIcon::isSystemTrayAvailable(); }

QRect TrayIcon::Geometry() const { return Docked() ? tray_->geometry() : QRect(); }

void TrayIcon::WatchTray() {
  if (!tray_) LookForTray();
  if (Docked()) {
    trayWatch_.stop();
    if (missingTold_) emit trayAppeared();
    return;
  }
  if (!missingTold_ && sinceAdd_.elapsed() >= kTrayWaitMs) {
    missingTold_ = true;
    trayWatch_.setInterval(2000);  // from now on only to see a tray that comes later
    emit trayMissing();
  }
}

void TrayIcon::LookForTray() {
  if (added_ && !tray_ && XEmbedTrayRuns(xembedSelection_)) MakeIcon();
}

void TrayIcon::AskStatusNotifierHost() {
  if (!added_ || tray_) return;
  QDBusMessage get = QDBusMessage::createMethodCall(
      kWatcherService, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  get << kWatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
  // Not awaited: a watcher that hangs must not hold the program.
  auto* answer = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(get), this);
  connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
    QDBusPendingReply<QDBusVariant> reply = *call;
    call->deleteLater();
    if (reply.isValid() && reply.value().variant().toBool() && added_ && !tray_) MakeIcon();
  });
}

void TrayIcon::StopWatchingBus() {
  watcherWatch_.reset();
  if (!hostSignal_) return;
  hostSignal_ = false;
  QDBusConnection::sessionBus().disconnect(QString(), kWatcherPath, kWatcherService,
                                           QStringLiteral("StatusNotifierHostRegistered"), this,
                                           SLOT(AskStatusNotifierHost()));
}

void TrayIcon::MakeIcon() {
  // No more watching for a tray: the icon keeps the one it was made for.
  StopWatchingBus();
  tray_ = std::make_unique<QSystemTrayIcon>(icon_);
  tray_->setToolTip(FromAnsi(tip_));
  if (menu_) tray_->setContextMenu(menu_);
  connect(tray_.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason why) {
    if (why == QSystemTrayIcon::DoubleClick) emit doubleClicked();
    // An XEmbed tray has opened the menu already; a StatusNotifier host that
    // asks the icon for its menu instead of showing the exported one gets it here.
    if (why == QSystemTrayIcon::Context && menu_ && !menu_->isVisible()) menu_->popup(QCursor::pos());
  });
  tray_->show();
}

void TrayIcon::Add(const QIcon& icon, const std::string& tip) {
  if (added_) return;
  added_ = true;
  icon_ = icon;
  tip_ = CutTip(tip);
  emit tipChanged(tip_);
  if (Headless()) return;
  // What is watched from here on: whether a tray is there to make the icon
  // for, and whether one shows it, so that the program can say so.
  sinceAdd_.start();
  trayWatch_.start(500);
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (bus.isConnected()) {
    watcherWatch_ =
        std::make_unique<QDBusServiceWatcher>(kWatcherService, bus, QDBusServiceWatcher::WatchForRegistration);
    connect(watcherWatch_.get(), &QDBusServiceWatcher::serviceRegistered, this, &TrayIcon::AskStatusNotifierHost);
    // A watcher that runs before its host (a panel still starting) says when the host comes.
    hostSignal_ = bus.connect(QString(), kWatcherPath, kWatcherService, QStringLiteral("StatusNotifierHostRegistered"),
                              this, SLOT(AskStatusNotifierHost()));
    AskStatusNotifierHost();
  }
  LookForTray();
}

void TrayIcon::Modify(const QIcon& icon, const std::string& tip) {
  if (!added_) return;
  icon_ = icon;
  tip_ = CutTip(tip);
  emit tipChanged(tip_);
  if (!tray_) return;
  tray_->setIcon(icon);
  tray_->setToolTip(FromAnsi(tip_));
}

void TrayIcon::SetTip(const std::string& tip) {
  if (!added_) return;
  tip_ = CutTip(tip);
  emit tipChanged(tip_);
  if (tray_) tray_->setToolTip(FromAnsi(tip_));
}

void TrayIcon::Remove() {
  added_ = false;
  trayWatch_.stop();
  StopWatchingBus();
  if (tray_) tray_->hide();
  tray_.reset();
}

void TrayIcon::SetMenu(QMenu* menu) {
  menu_ = menu;
  if (tray_) tray_->setContextMenu(menu);
}

}  // namespace platform
