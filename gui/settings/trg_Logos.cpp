// Each tab's widgets show one core::LogoTab; every button turns the shown
// tab into a new one through core and shows that.
#include "gui/settings/trg_Logos.h"

#include "core/base/program_folder_files.h"
#include "core/settings/logo_settings.h"
#include "gui/base/EnhEdit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <limits>

namespace trg::gui {
namespace {

// Description and pattern pairs separated by "|": all JPEG files, or each extension on its own.
const QString kFilter = QStringLiteral("All (*.jpg;*.jpeg)|*.jpg;*.jpeg|JPEG (*.jpg)|*.jpg|JPEG File (*.jpeg)|*.jpeg");

// A TEnhancedEdit with no decimal digits, 90 pixels wide, that starts empty until showPlace fills
// it.
TEnhancedEdit* integerField(QWidget* parent, const QString& name) {
  auto* field = new TEnhancedEdit(parent);
  field->setObjectName(name);
  field->setDigits(0);
  field->clear();
  field->setMaximumWidth(90);
  return field;
}

}  // namespace

// Widgets of one tab, plus the loaded picture and the two flags from the last shown LogoTab.
// shownPlace hands the flags back unchanged, so core gets them on each change.
struct TtrgLogos::Place {
  QLineEdit* path = nullptr;
  TEnhancedEdit* width = nullptr;
  TEnhancedEdit* height = nullptr;
  QSpinBox* zoom = nullptr;
  QLineEdit* size = nullptr;
  QLabel* previewLabel = nullptr;
  QPixmap picture;
  bool missing = false;
  bool preview = false;
};

// places_ has one entry per logo place. Each page is built before showPlace, because showPlace
// writes into that page's widgets.
TtrgLogos::TtrgLogos(LogosContext context, QWidget* parent)
    : QDialog(parent), places_(std::make_unique<Place[]>(core::kLogoPlaces)), context_(std::move(context)) {
  setWindowTitle(QObject::tr("Talvo RS Logos & Sponsoren"));
  resize(640, 480);
  auto* layout = new QVBoxLayout(this);
  auto* tabs = new QTabWidget(this);
  tabs->setObjectName(QStringLiteral("tabs"));
  layout->addWidget(tabs, 1);
  for (int i = 0; i < core::kLogoPlaces; ++i) {
    tabs->addTab(buildPlacePage(i, *tabs), core::LogoPlaces()[i].tab.toString());
    showPlace(i, core::ReadLogoTab(context_.trgIni, i));
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(QObject::tr("Schließen"));
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The page of logo place `i`: its file, size and preview.
QWidget* TtrgLogos::buildPlacePage(int i, QWidget& tabs) {
  const core::LogoPlaceKeys& keys = core::LogoPlaces()[i];
  // Prefixing the place's path key and a space gives the widgets of each tab names of their own.
  const QString prefix = keys.path.toString() + u' ';
  Place& place = places_[i];
  auto* page = new QWidget(&tabs);
  auto* pageLayout = new QVBoxLayout(page);
  auto* pathRow = new QHBoxLayout;
  place.path = new QLineEdit(page);
  place.path->setObjectName(prefix + QStringLiteral("path"));
  place.path->setReadOnly(true);
  auto* chooseButton = new QPushButton(QObject::tr("Auswählen ..."), page);
  chooseButton->setObjectName(prefix + QStringLiteral("choose"));
  auto* clearButton = new QPushButton(QObject::tr("Löschen"), page);
  clearButton->setObjectName(prefix + QStringLiteral("clear"));
  clearButton->setToolTip(QObject::tr("Pfad löschen"));
  pathRow->addWidget(place.path, 1);
  pathRow->addWidget(chooseButton);
  pathRow->addWidget(clearButton);
  pageLayout->addLayout(pathRow);

  auto* numbers = new QHBoxLayout;
  place.width = integerField(page, prefix + QStringLiteral("width"));
  place.height = integerField(page, prefix + QStringLiteral("height"));
  place.zoom = new QSpinBox(page);
  place.zoom->setObjectName(prefix + QStringLiteral("zoom"));
  // The full int range means setValue in showPlace never clamps the zoom that core delivers.
  place.zoom->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  place.size = new QLineEdit(page);
  place.size->setObjectName(prefix + QStringLiteral("size"));
  place.size->setReadOnly(true);
  place.size->setMaximumWidth(70);
  numbers->addWidget(new QLabel(QObject::tr("Breite"), page));
  numbers->addWidget(place.width);
  numbers->addWidget(new QLabel(QObject::tr("Höhe"), page));
  numbers->addWidget(place.height);
  numbers->addWidget(new QLabel(QObject::tr("Zoom %"), page));
  numbers->addWidget(place.zoom);
  numbers->addWidget(place.size);
  numbers->addWidget(new QLabel(QObject::tr("kB"), page));
  numbers->addStretch();
  pageLayout->addLayout(numbers);

  place.previewLabel = new QLabel(page);
  place.previewLabel->setObjectName(prefix + QStringLiteral("preview"));
  place.previewLabel->setAlignment(Qt::AlignCenter);
  place.previewLabel->setMinimumSize(1, 1);
  // The Ignored policy keeps the pixmap from growing the label; scalePreview fits the picture to
  // whatever size the layout gives.
  place.previewLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  pageLayout->addWidget(place.previewLabel, 1);
  // Holds the fields at the top while there is no preview.
  pageLayout->addStretch();
  connect(chooseButton, &QPushButton::clicked, this, [this, i] { choose(i); });
  connect(clearButton, &QPushButton::clicked, this, [this, i] { clear(i); });
  return page;
}

TtrgLogos::~TtrgLogos() = default;

// The order follows core::LogoTab: path, width, height, zoom, size text, missing, preview.
core::LogoTab TtrgLogos::shownPlace(int i) const {
  const Place& place = places_[i];
  return {place.path->text(), place.width->text(), place.height->text(), place.zoom->value(),
          place.size->text(), place.missing,       place.preview};
}

void TtrgLogos::showPlace(int i, const core::LogoTab& tab) {
  Place& place = places_[i];
  place.path->setText(tab.path);
  place.missing = tab.missing;
  place.preview = tab.preview;
  // The palette comes from a fresh QLineEdit, so a place that is no longer missing loses its red
  // text.
  QPalette colours = QLineEdit().palette();
  if (tab.missing) {
    colours.setColor(QPalette::Text, Qt::red);
  }
  place.path->setPalette(colours);
  place.width->setText(tab.width);
  place.height->setText(tab.height);
  place.zoom->setValue(tab.zoom);
  place.size->setText(tab.sizeText);
  // A file that is no picture (or a damaged one) just shows no preview.
  place.picture = tab.preview ? QPixmap(tab.path) : QPixmap();
  // With no preview the label is hidden, and scalePreview clears it because the picture is null.
  place.previewLabel->setVisible(tab.preview);
  scalePreview(i);
}

// Keeps the aspect ratio; for example a 400x200 picture in a 300x300 label becomes 300x150.
void TtrgLogos::scalePreview(int i) {
  Place& place = places_[i];
  if (place.picture.isNull()) {
    place.previewLabel->clear();
    return;
  }
  place.previewLabel->setPixmap(
      place.picture.scaled(place.previewLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TtrgLogos::choose(int i) {
  // Opens in the "Logos" folder, found under the program folder without regard to case. Only the
  // first chosen file counts, and a cancel hands core::ChooseLogo an empty path, so core decides
  // the resulting tab.
  const QStringList chosen = context_.dialogs.chooseFiles(
      {FileRequest::Mode::Open, QObject::tr("Logo auswählen"),
       core::FindPathIgnoringCase(context_.programFolder, QStringLiteral("Logos")), kFilter});
  showPlace(i, core::ChooseLogo(shownPlace(i), chosen.isEmpty() ? QString() : chosen.front()));
}

void TtrgLogos::clear(int i) { showPlace(i, core::ClearLogo(shownPlace(i))); }

// Tabs are written in order, and the first error stops the loop, so later tabs are not written;
// the dialog closes either way.
void TtrgLogos::done(int result) {
  for (int i = 0; i < core::kLogoPlaces; ++i) {
    if (const std::optional<QString> error = core::WriteLogoTab(context_.trgIni, i, shownPlace(i))) {
      context_.dialogs.error(*error);
      break;
    }
  }
  QDialog::done(result);
}

// The label size changes with the dialog, so every preview is scaled again.
void TtrgLogos::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  for (int i = 0; i < core::kLogoPlaces; ++i) {
    scalePreview(i);
  }
}

// The labels get their real size only once shown, so the first scaling in the constructor is
// redone here.
void TtrgLogos::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  for (int i = 0; i < core::kLogoPlaces; ++i) {
    scalePreview(i);
  }
}

}  // namespace trg::gui
