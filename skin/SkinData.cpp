/*
 * Turns a stored skin into drawable definitions. TskCompressedStoredSkin holds compressed bytes,
 * packed from a folder or read from a skn file. TskSkinData decompresses those bytes and reads a
 * versioned run of pictures. It then parses the trailing INI text into areas, objects and
 * controls, each built from a type name through a factory table. A load clears all earlier state,
 * is bracketed by begin, changed and end events sent to the owner window and the other top-level
 * windows, and ends with an empty skin when the package cannot be read.
 */
#include "skin/SkinData.h"

#include "toolkit/Logging.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <QtEndian>
#include <algorithm>
#include <functional>
#include <map>

// ---- definition factories ----------------------------------------------------

namespace {

// Builds the concrete definition under the given name and returns it as its base pointer, so a
// single function-pointer type can stand for every kind in a table.
template <class T, class Base>
std::unique_ptr<Base> Make(std::string name)
{
    return std::make_unique<T>(std::move(name));
}

using ObjectFactory = std::unique_ptr<TskDataSkinObject> (*)(std::string);
using ControlFactory = std::unique_ptr<TskDataSkinControl> (*)(std::string);

ObjectFactory ObjectFactoryFor(std::string_view type)
{
    using O = TskDataSkinObject;
    // Built once on first call; std::less<> lets find take the string_view without building a
    // string. "button" maps to a different class here than in the control table.
    static const std::map<std::string, ObjectFactory, std::less<>> factories = {
        {"menuitem", Make<TskDataSkinMenuItem, O>},
        {"mainmenubaritem", Make<TskDataSkinMainMenuBarItem, O>},
        {"mainmenuitem", Make<TskDataSkinMainMenuItem, O>},
        {"stdbutton", Make<TskDataSkinStdButton, O>},
        {"mainmenubarbutton", Make<TskDataSkinMainMenuBarButton, O>},
        {"button", Make<TskDataSkinButton, O>},
        {"caption", Make<TskDataSkinCaption, O>},
        {"trackbar", Make<TskDataSkinTrackBar, O>},
        {"gauge", Make<TskDataSkinGauge, O>},
        {"framegauge", Make<TskDataSkinFrameGaugeObject, O>},
        {"frameregulator", Make<TskDataSkinFrameRegulatorObject, O>},
        {"label", Make<TskDataSkinLabel, O>},
        {"bitlabel", Make<TskDataSkinBitLabel, O>},
        {"switch", Make<TskDataSkinSwitch, O>},
        {"animate", Make<TskDataSkinAnimate, O>},
        {"userobject", Make<TskDataUserObject, O>},
    };
    auto it = factories.find(type);
    // An unknown type gives nullptr, and the readers skip that entry entirely.
    return it == factories.end() ? nullptr : it->second;
}

ControlFactory ControlFactoryFor(std::string_view type)
{
    using C = TskDataSkinControl;
    static const std::map<std::string, ControlFactory, std::less<>> factories = {
        {"slider", Make<TskDataSkinSlider, C>},
        {"bevel", Make<TskDataSkinBevel, C>},
        {"panel", Make<TskDataSkinPanelControl, C>},
        {"expanel", Make<TskDataSkinExPanelControl, C>},
        {"menubutton", Make<TskDataSkinMenuButtonControl, C>},
        {"button", Make<TskDataSkinButtonControl, C>},
        {"checkradio", Make<TskDataSkinCheckRadioControl, C>},
        {"gauge", Make<TskDataSkinGaugeControl, C>},
        {"splitter", Make<TskDataSkinSplitterControl, C>},
        {"trackbar", Make<TskDataSkinTrackBarControl, C>},
        {"label", Make<TskDataSkinLabelControl, C>},
        {"stdlabel", Make<TskDataSkinStdLabelControl, C>},
        {"bitlabel", Make<TskDataSkinBitLabelControl, C>},
        {"frameregulator", Make<TskDataSkinFrameRegulator, C>},
        {"framegauge", Make<TskDataSkinFrameGauge, C>},
        {"animate", Make<TskDataSkinAnimateControl, C>},
        {"updown", Make<TskDataSkinUpDownControl, C>},
        {"switch", Make<TskDataSkinSwitchControl, C>},
        {"grid", Make<TskDataSkinGridControl, C>},
        {"tab", Make<TskDataSkinTabControl, C>},
        {"mainmenubar", Make<TskDataSkinMainMenuBar, C>},
        {"controlbar", Make<TskDataSkinControlBar, C>},
        {"memo", Make<TskDataSkinMemoControl, C>},
        {"edit", Make<TskDataSkinEditControl, C>},
        {"checklistbox", Make<TskDataSkinCheckListBox, C>},
        {"listbox", Make<TskDataSkinListBox, C>},
        {"combobox", Make<TskDataSkinComboBox, C>},
        {"scrollbar", Make<TskDataSkinScrollBarControl, C>},
        {"spinedit", Make<TskDataSkinSpinEditControl, C>},
        {"scrollbox", Make<TskDataSkinScrollBoxControl, C>},
        {"treeview", Make<TskDataSkinTreeView, C>},
        {"listview", Make<TskDataSkinListView, C>},
        {"richedit", Make<TskDataSkinRichEdit, C>},
    };
    auto it = factories.find(type);
    return it == factories.end() ? nullptr : it->second;
}

// Walks "count" and the keys 0..count-1 of an index section, giving each
// value split at its first colon. A count beyond the keys present is cut to
// them, so a lying count cannot spin for billions of lookups.
template <class Fn>
void ForEachIndexEntry(const TskIniFile& ini, std::string_view section, Fn fn)
{
    // Example: a section claiming count=1000 but holding 5 keys yields at most 5 lookups.
    const int count = std::min(ini.ReadInteger(section, "count", 0), ini.KeyCount(section));
    for (int i = 0; i < count; ++i) {
        const std::string value = ini.ReadString(section, std::to_string(i));
        // "okbtn:button" gives name "okbtn" and rest "button"; later colons stay in the rest, and
        // a value with no colon is skipped.
        const size_t colon = value.find(':');
        if (colon != std::string::npos)
            fn(value.substr(0, colon), std::string_view(value).substr(colon + 1));
    }
}

}  // namespace

// ---- TskCompressedStoredSkin -------------------------------------------------

bool TskCompressedStoredSkin::PackSkinFolder(const QString& path)
{
    // Package format 2; an empty package means failure and leaves data_ and fileName_ untouched.
    const QByteArray package = BuildSkinPackageFromFolder(path, 2);
    if (package.isEmpty())
        return false;
    data_ = DeflateSkinStream(package, 9);
    fileName_ = QFileInfo(path).fileName();
    return true;
}

// Header is two little-endian int32s, version then payload length, followed by the payload; bytes
// past the length are ignored.
bool TskCompressedStoredSkin::LoadSknFile(const QString& path)
{
    // Cleared first, so every failure path leaves the skin empty.
    data_.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 8)
        return false;
    const qint32 version = qFromLittleEndian<qint32>(bytes.constData());
    const qint32 length = qFromLittleEndian<qint32>(bytes.constData() + 4);
    // Example: a 108-byte file passes with length 100 but fails with 101; the version is only
    // checked against the maximum here.
    if (version > kSkinPackageMaxVersion || length < 0 || length > bytes.size() - 8)
        return false;
    data_ = bytes.mid(8, length);
    compressedFileName_ = QFileInfo(path).fileName();
    return true;
}

// ---- TskSkinData -------------------------------------------------------------

TskSkinData::TskSkinData(QObject* parent) : QObject(parent) {}

// Goes through ClearAll, so destruction also bumps generation_.
TskSkinData::~TskSkinData() { ClearAll(); }

// A null pointer only forgets the stored skin; the loaded definitions stay as they are.
void TskSkinData::SetCompressedStoredSkin(TskCompressedStoredSkin* stored)
{
    stored_ = stored;
    if (stored)
        LoadCompressedStoredSkin(stored);
}

// Negative or out-of-range indices give a null image instead of failing.
QImage TskSkinData::ActivePicture(int index) const
{
    if (index < 0 || size_t(index) >= activePictures_.size())
        return {};
    return activePictures_[size_t(index)];
}

// The pointer stays owned by objects_ and dies on the next ClearAll or load.
TskDataSkinObject* TskSkinData::Object(int index) const
{
    if (index < 0 || size_t(index) >= objects_.size())
        return nullptr;
    return objects_[size_t(index)].get();
}

TskDataSkinControl* TskSkinData::Control(int index) const
{
    if (index < 0 || size_t(index) >= controls_.size())
        return nullptr;
    return controls_[size_t(index)].get();
}

namespace {
// Linear scan on IDName; with duplicate names the first one wins, and -1 means absent.
template <class List>
int IndexByName(const List& list, std::string_view name)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->IDName == name)
            return int(i);
    return -1;
}
}  // namespace

int TskSkinData::IndexOfControl(std::string_view name) const
{
    // Counts lookups of controls and objects only; area lookups are not counted.
    ++lookups_;
    return IndexByName(controls_, name);
}

int TskSkinData::IndexOfObject(std::string_view name) const
{
    ++lookups_;
    return IndexByName(objects_, name);
}

int TskSkinData::IndexOfArea(std::string_view name) const
{
    for (size_t i = 0; i < areas_.size(); ++i)
        if (areas_[i].IDName == name)
            return int(i);
    return -1;
}

void TskSkinData::ClearAll()
{
    // Bumped on every clear, so a change in generation_ shows that earlier results may be stale.
    ++generation_;
    objects_.clear();
    controls_.clear();
    areas_.clear();
    activePictures_.clear();
    popupWindow_ = {};
    hintWindow_ = {};
    activePictureNames_.clear();
    skinName_.clear();
    skinAuthor_.clear();
    authorEmail_.clear();
    authorURL_.clear();
    skinComments_.clear();
    skinColors_ = {};
    formInfo_ = {};
    mainPicture_ = inactivePicture_ = maskPicture_ = rollUpPicture_ = rollUpMask_ = QImage();
    pictureName_.clear();
    maskName_.clear();
    rollUpPictureName_.clear();
    rollUpMaskName_.clear();
    version_ = 0;
}

void TskSkinData::Notify(QEvent::Type type)
{
    // The owner form hears first, then every other window, as the frames and
    // controls of each window re-resolve their definitions on these.
    QWidget* owner = qobject_cast<QWidget*>(parent());
    // A parent that is not itself a window is not treated as owner; its window is reached through
    // the loop below.
    if (owner && !owner->isWindow())
        owner = nullptr;
    if (owner) {
        TskSkinChangeEvent event(type, this);
        QCoreApplication::sendEvent(owner, &event);
    }
    // topLevelWidgets needs a QApplication, so a console-only application stops after the owner.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // A handler may close a window: hold the others by guarded pointers.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType kind = w->windowType();
        // Only plain windows and dialogs are told; popups, tool tips and other kinds are skipped,
        // and the owner is left out so it hears once.
        if (w != owner && (kind == Qt::Window || kind == Qt::Dialog))
            windows.append(w);
    }
    for (const QPointer<QWidget>& w : windows) {
        if (!w)
            continue;
        // A fresh event per window, since a handler may change the one it receives.
        TskSkinChangeEvent event(type, this);
        QCoreApplication::sendEvent(w, &event);
    }
}

void TskSkinData::LoadCompressedStoredSkin(const TskCompressedStoredSkin* stored)
{
    // A null or empty stored skin sends no events and keeps the current look.
    if (!stored || stored->IsEmpty())
        return;
    isEmpty_ = true;
    isChanging_ = true;
    // Sent before ClearAll so holders drop their pointers before the definitions are destroyed.
    Notify(SKIN_BEGIN_CHANGE);
    ClearAll();

    // However the load ends, holders that dropped their definitions on the
    // begin message must hear the end of the change.
    auto finish = [this](bool loaded) {
        if (loaded)
            qCDebug(lcSkin, "stored skin loaded");
        else
            qCWarning(lcSkin, "the stored skin could not be read; the built-in look is drawn");
        // Wipes any pictures or definitions read before the failure.
        if (!loaded)
            ClearAll();
        isEmpty_ = !loaded;
        Notify(SKIN_CHANGED);
        emit DefinitionsChanged();
        // Cleared only after SKIN_CHANGED and the signal, so their handlers still see the change
        // in progress.
        isChanging_ = false;
        Notify(SKIN_END_CHANGE);
    };
    QByteArray package;
    try {
        package = stored->Decompress();
    } catch (const EDecompressionError&) {
        finish(false);
        // The caller still gets the decompression error after the change has been closed.
        throw;
    }
    finish(ReadPackage(package));
}

bool TskSkinData::ReadPackage(const QByteArray& package)
{
    TskPackageReader reader(package);
    int version = 0;
    // Only versions 1 through kSkinPackageMaxVersion are read.
    if (!reader.ReadInt32(version) || version < 1 || version > kSkinPackageMaxVersion)
        return false;

    std::optional<QByteArray> main, inactive, mask, rollUp, rollUpMask;
    if (!reader.ReadPictureSlot(main))
        return false;
    // Slots by version: 1 reads main, mask, roll-up, roll-up mask; 2 reads main, inactive, mask,
    // roll-up, roll-up mask; 3 reads main, inactive, mask; any higher version reads main and mask.
    if ((version == 2 || version == 3) && !reader.ReadPictureSlot(inactive))
        return false;
    if (!reader.ReadPictureSlot(mask))
        return false;
    if ((version == 1 || version == 2)
        && !(reader.ReadPictureSlot(rollUp) && reader.ReadPictureSlot(rollUpMask)))
        return false;
    int count = 0;
    if (!reader.ReadInt32(count))
        return false;
    std::vector<QByteArray> active;
    // A negative count reads no pictures.
    for (int i = 0; i < count; ++i) {
        QByteArray bmp;
        if (!reader.ReadBmp(bmp))
            return false;
        active.push_back(std::move(bmp));
    }

    auto decode = [](const std::optional<QByteArray>& slot) {
        return slot ? DecodeSkinBmp(*slot) : QImage();
    };
    // Nothing is stored until every read has succeeded, so a short package leaves the cleared
    // state.
    version_ = version;
    mainPicture_ = decode(main);
    inactivePicture_ = decode(inactive);
    maskPicture_ = decode(mask);
    rollUpPicture_ = decode(rollUp);
    rollUpMask_ = decode(rollUpMask);
    // A picture that does not decode keeps its place, so indices stay right.
    for (const QByteArray& bmp : active)
        activePictures_.push_back(DecodeSkinBmp(bmp));

    // Whatever follows the pictures is taken as INI text.
    const QByteArray text = reader.ReadRest();
    ReadDefinitions(TskIniFile(std::string_view(text.constData(), size_t(text.size()))));
    return true;
}

void TskSkinData::ReadDefinitions(const TskIniFile& ini)
{
    TskSectionReader v(ini, "VERSION");
    skinName_ = v.Text("skinname");
    skinAuthor_ = v.Text("skinauthor");
    authorEmail_ = v.Text("authoremail");
    authorURL_ = v.Text("authorurl");
    skinComments_ = v.Text("skincomments");

    TskSectionReader p(ini, "PICTURES");
    pictureName_ = p.Text("picture");
    maskName_ = p.Text("mask");
    rollUpPictureName_ = p.Text("rolluppicture");
    rollUpMaskName_ = p.Text("rollupmask");
    // Limited by the section's key count, as in ForEachIndexEntry.
    const int names = std::min(p.Int("activepicturescount"), ini.KeyCount("PICTURES"));
    for (int i = 0; i < names; ++i)
        activePictureNames_.append(p.Text(std::to_string(i)));

    // The form definition is told whether a mask picture is named.
    formInfo_.LoadFromIni(ini, !maskName_.isEmpty());
    popupWindow_.LoadFromIni(ini);
    hintWindow_.LoadFromIni(ini);
    skinColors_.LoadFromIni(ini);
    ReadAreas(ini);
    ReadObjects(ini);
    ReadControls(ini);
}

void TskSkinData::ReadAreas(const TskIniFile& ini)
{
    ForEachIndexEntry(ini, "SKINAREAS", [this](std::string name, std::string_view rect) {
        // Duplicate names are kept, but IndexOfArea finds only the first.
        areas_.push_back({std::move(name), ParseSkinRect(rect)});
    });
}

void TskSkinData::ReadObjects(const TskIniFile& ini)
{
    ForEachIndexEntry(ini, "SKINOBJECTS", [&](std::string name, std::string_view type) {
        // A skipped type shifts later entries: with 0 "a:foo" and 1 "b:button", b lands at index
        // 0.
        if (ObjectFactory make = ObjectFactoryFor(type)) {
            objects_.push_back(make(std::move(name)));
            objects_.back()->LoadFromIni(ini);
        }
    });
}

void TskSkinData::ReadControls(const TskIniFile& ini)
{
    ForEachIndexEntry(ini, "SKINCONTROLS", [&](std::string name, std::string_view type) {
        if (ControlFactory make = ControlFactoryFor(type)) {
            controls_.push_back(make(std::move(name)));
            // Each definition reads its own keys from the same INI once its name is set.
            controls_.back()->LoadFromIni(ini);
        }
    });
}
