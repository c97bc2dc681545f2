/*
 * Finds the folder of built .qm files and reads a .ts file as a stream, in one pass, into a flat
 * list of messages. Each message carries the scope read before it, and an unreadable or malformed
 * file is reported as a test failure while the caller still gets what was read so far.
 */
#include "tests/translations/Catalogues.h"

#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

QString BuiltCatalogueFolder() {
    return QStringLiteral(CBG_BIN_DIR "/translations");
}

std::vector<TCatalogueMessage> ReadCatalogue(const QString& Language) {
    std::vector<TCatalogueMessage> out;
    QFile file(QStringLiteral(CBG_TS_DIR "/cubango_%1.ts").arg(Language));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
        return out;
    }
    QXmlStreamReader xml(&file);
    QString scope;
    TCatalogueMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            scope = xml.readElementText();
        } else if (xml.name() == u"message") {
            // Starting afresh here keeps a text of the previous message from carrying over; the
            // scope stays until the next name element.
            message = TCatalogueMessage{scope, {}, {}, false};
        } else if (xml.name() == u"source") {
            message.Source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.Unfinished = xml.attributes().value("type") == u"unfinished";
            message.Translation = xml.readElementText();
            // The message is stored at its translation, which follows the source in a .ts file.
            out.push_back(message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << file.fileName().toStdString() << ": "
                                 << xml.errorString().toStdString();
    return out;
}
