#pragma once
// The converter window as the conversion report sees it: the report area,
// the output field and the unit description, its Pi, plus the main window's
// number of decimal places, read anew for every number formatted.

#include "core/text_sink.h"

#include <QString>

class UmrechnerAnzeige {
public:
    virtual ~UmrechnerAnzeige() = default;
    // TextAreaAusgabe: the report area; the compound parser appends its log here.
    virtual TextSink& TextAreaAusgabe() = 0;
    // TextFieldAusgabe.Text
    virtual void setAusgabe(const QString& text) = 0;
    // Label1.Text
    virtual void setBeschreibung(const QString& text) = 0;
    // Window1.Dezimalstellen at this moment.
    virtual int dezimalstellen() const = 0;
    // Window2.Pi: every conversion to or from radians uses it.
    virtual double pi() const = 0;
};
