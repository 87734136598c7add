// A program's notification-area icon: one icon with a tip, a double click and a
// popup menu. The menu is the icon's own context menu, so a StatusNotifier host
// (KDE Plasma, GNOME's AppIndicator extension) shows it from the menu the icon
// exports over D-Bus, captions, check marks and all, and an XEmbed tray opens it
// on a right click. Where no tray exists (offscreen, a bare X server) the icon
// does nothing, but keeps its state so the program's logic can be checked.
//
// Qt chooses between a StatusNotifier item and an XEmbed icon once per process,
// when it makes the first icon (or is first asked whether a tray is there): an
// icon made before any tray runs stays an XEmbed icon for good, which a
// StatusNotifier host that starts later (a panel racing the program at login)
// never shows. So the Qt icon is made only once a tray is there, found without
// asking Qt: the session bus names a StatusNotifier watcher with a host
// registered, or an X client holds the screen's XEmbed tray selection. Once
// made, the icon stays as it is: a watcher appearing later changes nothing.
#pragma once

#include <QElapsedTimer>
#include <QIcon>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <string>

class QDBusServiceWatcher;
class QMenu;
class QSystemTrayIcon;

namespace platform {

// The tip field holds 64 characters with its terminating NUL: 63 of text.
inline constexpr size_t kTipLimit = 63;
std::string CutTip(const std::string& tip);

class TrayIcon : public QObject {
  Q_OBJECT
 public:
  explicit TrayIcon(QObject* parent = nullptr);
  ~TrayIcon() override;

  // NIM_ADD: adding an icon that already exists has no effect.
  void Add(const QIcon& icon, const std::string& tip);
  // NIM_MODIFY.
  void Modify(const QIcon& icon, const std::string& tip);
  void SetTip(const std::string& tip);
  // NIM_DELETE.
  void Remove();

  bool Added() const { return added_; }
  const std::string& Tip() const { return tip_; }
  // True when a real tray shows the icon.
  bool Docked() const;
  // Where the icon is on the screen (empty while no tray shows it).
  QRect Geometry() const;

  // How long a tray may take after Add to show the icon before trayMissing.
  static constexpr int kTrayWaitMs = 5000;

  // The icon's menu; an entry chosen from it, in whichever tray, triggers its action.
  void SetMenu(QMenu* menu);

 signals:
  void doubleClicked();
  // No tray showed the icon within kTrayWaitMs of Add, on a display (without
  // one there is no tray to wait for). Told once per icon.
  void trayMissing();
  // A tray showed the icon after all, once trayMissing was told.
  void trayAppeared();
  // The tip changed (Add, Modify, SetTip), for a program that shows it elsewhere too.
  void tipChanged(const std::string& tip);

 private slots:
  // Asks the StatusNotifier watcher, if one runs, whether a host is registered.
  void AskStatusNotifierHost();

 private:
  void WatchTray();
  void LookForTray();
  void MakeIcon();
  void StopWatchingBus();

  std::unique_ptr<QSystemTrayIcon> tray_;
  std::unique_ptr<QDBusServiceWatcher> watcherWatch_;
  bool hostSignal_ = false;       // connected to the watcher's StatusNotifierHostRegistered
  uint32_t xembedSelection_ = 0;  // the X atom of the XEmbed tray selection, once looked up
  QTimer trayWatch_;
  QElapsedTimer sinceAdd_;
  bool missingTold_ = false;
  QMenu* menu_ = nullptr;
  bool added_ = false;
  QIcon icon_;
  std::string tip_;
};

}  // namespace platform
