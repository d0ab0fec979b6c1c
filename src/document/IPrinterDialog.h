#pragma once
// The printer dialog a document keeps from one print, print setup or preview
// command to the next. The print commands make and fill it; the document
// only holds it and releases it when it is cleared or destroyed.

class IPrinterDialog {
public:
    virtual ~IPrinterDialog() = default;
};
