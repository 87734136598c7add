// frmMenu: the monitor's menu as a window of its own, for a desktop whose tray
// does not show the icon (and for a second start, which brings it up). It holds
// a control for each entry of the icon's menu, in the menu's order and with its
// captions: a button for a command, a check box for a switch, a line for a
// separator. A control does what its entry does (it triggers the entry), and a
// check box shows the entry's check mark, so whatever suspends or resumes the
// monitor shows here as on the icon. Above them: the icon's tip and a note on
// the tray. Closing the window only hides it.
#pragma once

#include <QWidget>
#include <string>

class QLabel;
class QMenu;

namespace monitor {

class frmMenu : public QWidget {
  Q_OBJECT
 public:
  // The controls are named after the entries' names, "m" or "mnu" taken off
  // and "cmd" (a command) or "chk" (a switch) put on: mAbout gives cmdAbout,
  // mnuPointerly chkPointerly, mPopupSuspend chkPopupSuspend.
  frmMenu(QMenu& menu, QWidget* parent);

  // The icon's tip as the window shows it (lblTip).
  void SetTip(const std::string& tip);
  // What the window says of the tray (lblTrayNote): whether one shows the
  // icon, what closing the window does and how to bring it back.
  void SetTrayShown(bool shown);
  // Shown restored, in front and focused.
  void ShowInFront();

 private:
  QLabel* lblTip;
  QLabel* lblTrayNote;
};

}  // namespace monitor
