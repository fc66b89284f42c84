#pragma once

// Arguments handed to a dialog's Setup; each dialog that takes arguments has its own subclass.
class DialogParams {
public:
    virtual ~DialogParams() = default;
};
