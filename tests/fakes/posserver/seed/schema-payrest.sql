-- The coupons of the customer firm's coupon system, as its lookup answers
-- them: the number the cashier types or scans, the coupon's own code, name,
-- type, value, validity, status and the secret code its write-off carries.
CREATE TABLE brelox_coupon (
  id INTEGER PRIMARY KEY,
  coupon_no VARCHAR(255),
  code VARCHAR(255),
  coupon_name VARCHAR(255),
  cycle_type VARCHAR(255),
  price DECIMAL(12,2),
  start_time DATETIME,
  end_time DATETIME,
  status VARCHAR(255),
  secret_code VARCHAR(255)
);
