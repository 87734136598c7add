#include "monitor/menu_window.h"

#include "monitor/monitor_icons.h"
#include "monitor/monitor_window.h"
#include "platform/control_names.h"
#include "platform/text.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace monitor {

namespace {

// A switch shows its entry's check mark; a click only triggers the entry,
// whose handler sets the mark, as a click in the menu does.
class EntrySwitch : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  void nextCheckState() override {}
};

std::string ControlNameFor(const QAction& entry) {
  std::string name = entry.objectName().toStdString();
  if (name.rfind("mnu", 0) == 0)
    name.erase(0, 3);
  else if (name.rfind("m", 0) == 0)
    name.erase(0, 1);
  return (entry.isCheckable() ? "chk" : "cmd") + name;
}

QFrame* Line(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

}  // namespace

frmMenu::frmMenu(QMenu& menu, QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QString::fromStdString(kMonitorTitle));
  setWindowIcon(MonitorIcon());
  lblTip = new QLabel(this);
  QFont bold = lblTip->font();
  bold.setBold(true);
  lblTip->setFont(bold);
  lblTip->setWordWrap(true);  // a long game name takes a second line, not a wider window
  lblTrayNote = new QLabel(this);
  lblTrayNote->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblTip);
  layout->addWidget(lblTrayNote);
  layout->addWidget(Line(this));
  for (QAction* entry : menu.actions()) {
    if (entry->isSeparator()) {
      layout->addWidget(Line(this));
      continue;
    }
    QAbstractButton* control = nullptr;
    if (entry->isCheckable())
      control = new EntrySwitch(this);
    else
      control = new QPushButton(this);
    auto show = [entry, control] {
      control->setText(entry->text());
      control->setEnabled(entry->isEnabled());
      control->setChecked(entry->isChecked());
    };
    show();
    connect(entry, &QAction::changed, control, show);
    connect(entry, &QAction::toggled, control, show);
    connect(control, &QAbstractButton::clicked, entry, [entry] { entry->trigger(); });
    platform::NameControl(control, ControlNameFor(*entry));
    layout->addWidget(control);
  }
  // Wide enough for the note to wrap into a few lines.
  lblTrayNote->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  platform::NameControl(this, "frmMenu");
  platform::NameControl(lblTip, "lblTip");
  platform::NameControl(lblTrayNote, "lblTrayNote");
  SetTip(kMonitorTitle);
  SetTrayShown(false);
}

void frmMenu::SetTip(const std::string& tip) { lblTip->setText(platform::FromAnsi(tip)); }

void frmMenu::SetTrayShown(bool shown) {
  lblTrayNote->setText(shown ? QStringLiteral("The monitor's icon is in the tray, where its menu opens too: closing "
                                              "this window leaves the monitor watching games, and starting Heliryx "
                                              "360 Monitor again brings it back.")
                             : QStringLiteral("This desktop shows no tray icons: closing this window leaves the "
                                              "monitor watching games, and starting Heliryx 360 Monitor again "
                                              "brings it back."));
}

void frmMenu::ShowInFront() {
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

}  // namespace monitor
