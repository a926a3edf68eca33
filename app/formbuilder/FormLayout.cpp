#include "FormLayout.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtGlobal>

namespace {

ControlLayout readControl(const QJsonObject& stored) {
    ControlLayout control;
    control.name = stored[QLatin1String("name")].toString();
    control.kind = stored[QLatin1String("kind")].toString();
    control.container = stored[QLatin1String("container")].toString();
    control.left = stored[QLatin1String("left")].toDouble();
    control.top = stored[QLatin1String("top")].toDouble();
    control.width = stored[QLatin1String("width")].toDouble();
    control.height = stored[QLatin1String("height")].toDouble();
    control.caption = stored[QLatin1String("caption")].toString();
    control.visible = stored[QLatin1String("visible")].toBool(true);
    control.enabled = stored[QLatin1String("enabled")].toBool(true);
    if (stored.contains(QLatin1String("foreColor"))) {
        control.foreColor =
            static_cast<std::uint32_t>(stored[QLatin1String("foreColor")].toInteger());
    }
    if (stored.contains(QLatin1String("font"))) {
        const QJsonObject font = stored[QLatin1String("font")].toObject();
        control.font = ControlLayout::Font{font[QLatin1String("name")].toString(),
                                           font[QLatin1String("size")].toDouble(9),
                                           font[QLatin1String("bold")].toBool(false)};
    }
    control.picture = stored[QLatin1String("picture")].toString();
    control.interval = stored[QLatin1String("interval")].toInt();
    control.properties = stored[QLatin1String("properties")].toObject().toVariantMap();
    return control;
}

}  // namespace

FormLayout readFormLayout(const QString& resourcePath) {
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) qFatal("No layout resource %s", qPrintable(resourcePath));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qFatal("Layout %s: %s", qPrintable(resourcePath), qPrintable(error.errorString()));
    }

    const QJsonObject stored = document.object();
    FormLayout form;
    form.name = stored[QLatin1String("name")].toString();
    form.caption = stored[QLatin1String("caption")].toString();
    form.width = stored[QLatin1String("width")].toDouble();
    form.height = stored[QLatin1String("height")].toDouble();
    form.centreOnScreen =
        stored[QLatin1String("startUpPosition")].toString() == QLatin1String("centerScreen");
    form.borderless = stored[QLatin1String("borderStyle")].toString() == QLatin1String("none");
    for (const QJsonValue control : stored[QLatin1String("controls")].toArray()) {
        form.controls.push_back(readControl(control.toObject()));
    }
    return form;
}
