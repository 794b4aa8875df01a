/*
 * Reads a brand's JSON files into a BrandFolder, or yields one line that tells what is wrong.
 * BrandFolder::read takes one Reader through settings.json, scene.json and the texts in turn. A
 * fault does not stop the reading: the broken value becomes an empty or default one, and the
 * complaint is looked at once, at the end. The current file and keyword are state shared by the
 * Reader's methods, set before each value is checked so that the complaint can name the place.
 */
#include "foundation/settings/brand_folder.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

/// Reads a brand's files, keeping the first complaint.
class Reader {
public:
    explicit Reader(const QString& folder) : m_folder(folder) {}

    const QString& problem() const { return m_problem; }

    // An unreadable file gives an empty object, so callers go on without a check of their own. An
    // absolute name is used as it stands, which lets the shared texts lie outside the brand's
    // folder.
    QJsonObject document(const QString& name)
    {
        m_file = m_folder.filePath(name);
        // Otherwise a fault of this file as a whole would be reported under the last keyword of
        // the file before.
        m_keyword.clear();
        QFile file(m_file);
        if (!file.open(QIODevice::ReadOnly)) {
            complain(file.errorString());
            return {};
        }
        QJsonParseError error;
        const QJsonDocument parsed = QJsonDocument::fromJson(file.readAll(), &error);
        // A failed parse leaves a null document, and only then does the error hold a message and
        // an offset. A file with a valid array is not null and gets the second text.
        if (!parsed.isObject())
            complain(parsed.isNull() ? QString("%1 at byte %2").arg(error.errorString()).arg(error.offset)
                                     : "not a JSON object");
        return parsed.object();
    }

    SettingsScriptable settings()
    {
        const QJsonObject stored = document("settings.json");
        SettingsScriptable asset;
        list(stored["settingsStrings"], asset.settingsStrings);
        list(stored["settingsArrayIcons"], asset.settingsArrayIcons);
        list(stored["settingsInts"], asset.settingsInts);
        list(stored["settingsBools"], asset.settingsBools);
        list(stored["settingsImages"], asset.settingsImages);
        list(stored["settingsSceneobjects"], asset.settingsSceneobjects);
        list(stored["settingsLayoutRect"], asset.settingsLayoutRect);
        list(stored["settingsTextures"], asset.settingsTextures);
        list(stored["settingsColors"], asset.settingsColors);
        list(stored["settingsTexts"], asset.settingsTexts);
        // The lists leave their last keyword behind, and the next complaint is about the whole
        // file.
        m_keyword.clear();
        if (asset.settingsColors.isEmpty() || asset.settingsTexts.isEmpty())
            complain("it has no colours or no fonts");
        return asset;
    }

    QJsonObject sceneValues()
    {
        QJsonObject values = document("scene.json");
        m_keyword = "serverUrl";
        expect(values.value(m_keyword), QJsonValue::String, "a text");
        m_keyword = "splashVideo";
        // The video is optional. A name that is given becomes an absolute path, and its file must
        // exist.
        if (!values.value(m_keyword).toString().isEmpty())
            values[m_keyword] = file(values.value(m_keyword).toString());
        return values;
    }

private:
    template <class Record>
    void list(const QJsonValue& stored, QList<Record>& records)
    {
        // A section that is absent becomes an empty object, so it adds no records and is no fault.
        const QJsonObject values = stored.toObject();
        for (auto value = values.begin(); value != values.end(); ++value) {
            Record& record = records.emplace_back();
            // Set before fill, whose complaints name this keyword.
            record.keyword = m_keyword = value.key();
            fill(record, *value);
        }
    }

    void fill(SettingScriptableString& record, const QJsonValue& value)
    {
        record.targetString = expect(value, QJsonValue::String, "a text").toString();
    }

    void fill(SettingScriptableArrayIcons& record, const QJsonValue& value)
    {
        for (const QJsonValue& entry : expect(value, QJsonValue::Array, "a list").toArray())
            record.targetArray.append(texture(entry));
    }

    void fill(SettingScriptableInt& record, const QJsonValue& value)
    {
        record.targetInt = expect(value, QJsonValue::Double, "a number").toInt();
    }

    void fill(SettingScriptableBools& record, const QJsonValue& value) { record.targetBool = flag(value); }
    void fill(SettingScriptableSceneObject& record, const QJsonValue& value) { record.isActive = flag(value); }
    void fill(SettingScriptableTexture& record, const QJsonValue& value) { record.targetTexture = texture(value); }
    void fill(SettingScriptableColor& record, const QJsonValue& value) { record.targetColor = color(value); }

    void fill(SettingScriptableImage& record, const QJsonValue& value)
    {
        // The sprite must be given; the rest may be left out. Colour then falls back to white, and
        // the type and fillCenter to the record's own defaults.
        record.sprite = texture(value["sprite"]);
        record.color = color(value["color"].toString("#FFFFFF"));
        record.imageType = value["imageType"].toInt(record.imageType);
        record.fillCenter = value["fillCenter"].toBool(record.fillCenter);
        record.pixelsPerUnitMultiplier = float(value["pixelsPerUnitMultiplier"].toDouble());
        // SettingImage casts this number straight to a Picture::Type, so the range is settled
        // here.
        if (record.imageType < 0 || record.imageType > 3)
            complain("imageType is not 0 to 3");
    }

    void fill(SettingScriptableLayoutRect& record, const QJsonValue& value)
    {
        const auto point = [&](const char* key) {
            // The text completes "not ", so an absent pivot reads "not given a pivot". A list that
            // is too short passes, with 0 for each number it lacks.
            const QJsonValue pair = expect(value[key], QJsonValue::Array, QString("given a ") + key);
            return QPointF(pair[0].toDouble(), pair[1].toDouble());
        };
        // May be left out, as a depth of 0 at the anchored position is what most rectangles want.
        if (const QJsonValue position = value["local_position"]; !position.isUndefined())
            record.local_position = QVector3D(float(expect(position, QJsonValue::Array, "a list")[0].toDouble()),
                                              float(position[1].toDouble()), float(position[2].toDouble()));
        record.local_scale = point("local_scale");
        record.anchor_min = point("anchor_min");
        record.anchor_max = point("anchor_max");
        record.anchored_position = point("anchored_position");
        record.size_delta = point("size_delta");
        record.pivot = point("pivot");
    }

    void fill(SettingScriptableTextFont& record, const QJsonValue& value)
    {
        record.targetFont = QFont(expect(value["family"], QJsonValue::String, "given a family").toString());
        // QFont::Normal, 400, stands in for an absent weight, and others are brought into range:
        // 50 becomes 100, 1000 becomes 900. The size is at least 1, as QFont refuses a pixel size
        // of 0 or less.
        record.targetFont.setWeight(QFont::Weight(std::clamp(value["weight"].toInt(QFont::Normal), 100, 900)));
        record.targetFont.setPixelSize(std::max(expect(value["size"], QJsonValue::Double, "given a size").toInt(), 1));
    }

    bool flag(const QJsonValue& value) { return expect(value, QJsonValue::Bool, "true or false").toBool(); }

    QColor color(const QJsonValue& value)
    {
        // A value that is not text gives an invalid colour too, so one check covers a wrong type
        // and an unknown name.
        const QColor color(value.toString());
        if (!color.isValid())
            complain("not a colour");
        return color;
    }

    QString texture(const QJsonValue& value)
    {
        const QString name = expect(value, QJsonValue::String, "a picture").toString();
        // Neither an empty name nor an icon is a file in the folder, so both pass unchanged.
        return name.isEmpty() || name.startsWith("icon:") ? name : file(name);
    }

    QString file(const QString& name)
    {
        if (!m_folder.exists(name))
            complain(name + " is missing");
        return m_folder.absoluteFilePath(name);
    }

    // Hands the value back even when its type is wrong. The caller's conversion then gives an
    // empty or zero value, and reading goes on.
    QJsonValue expect(const QJsonValue& value, QJsonValue::Type type, const QString& what)
    {
        if (value.type() != type)
            complain("not " + what);
        return value;
    }

    void complain(const QString& what)
    {
        // Later complaints are dropped, as they may merely follow from the first. A bad colour
        // under "error" in the folder brands/x gives "brands/x/settings.json: error: not a
        // colour".
        if (m_problem.isEmpty())
            m_problem = m_file + ": " + (m_keyword.isEmpty() ? QString() : m_keyword + ": ") + what;
    }

    QDir m_folder;
    QString m_file;
    // Empty while a file is judged as a whole.
    QString m_keyword;
    QString m_problem;
};

} // namespace

std::variant<BrandFolder, QString> BrandFolder::read(const QString& folder, const QString& sharedTextsFile)
{
    Reader reader(folder);
    // The fields are initialised in this order, so a fault in settings.json is reported before one
    // in scene.json. The path is made absolute first because the folder "." has no name of its
    // own.
    BrandFolder brand{.name = QDir(QDir(folder).absolutePath()).dirName(),
                      .settings = reader.settings(),
                      .sceneValues = reader.sceneValues(),
                      .texts = {reader.document(sharedTextsFile)}};
    if (QDir(folder).exists("texts.json"))
        brand.texts.append(reader.document("texts.json"));
    if (!reader.problem().isEmpty())
        return reader.problem();
    // Waits for the check above, after which the address is known to be a text.
    brand.setServerUrl(brand.sceneValues.value("serverUrl").toString());
    return brand;
}

// May be called again after reading: the newest address wins, and the older records stay behind
// it.
void BrandFolder::setServerUrl(const QString& url)
{
    // Lookups take the first record under a keyword.
    settings.settingsStrings.prepend({{"serverUrl"}, url.endsWith('/') ? url : url + '/'});
}
