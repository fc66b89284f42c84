#pragma once

// Arguments handed to a view's Setup; views that take arguments derive their own.
class ViewParams {
public:
    virtual ~ViewParams() = default;
};
